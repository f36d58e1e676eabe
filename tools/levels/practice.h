// One racer alone in one level, in the real engine but without screens or a server.
#pragma once

#include <vector>

#include "drive/runs/run.h"
#include "models/lobby/player_snapshot.h"
#include "race/character/character_controller.h"
#include "race/level/level_data.h"
#include "race/level_file/level_definition.h"

namespace zubo {
class LevelArt;
}

namespace zubo::levels {

class PracticeRacer;

// It resets the engine when it ends.
class Practice {
 public:
  struct Outcome {
    bool IsFinished = false;
    // From the first press until the racer has walked out of sight, as the game's clock counts.
    float Seconds = 0;
    int Bananas = 0;
    // One for each step from the first press on.
    std::vector<PlayerSnapshot> Track;
  };

  explicit Practice(const LevelDefinition& level, const LevelArt* art = nullptr);
  ~Practice();

  void RunFrame(TimeSpan length);
  void Step(bool isPressed);
  Outcome Play(const drive::Run& run);

  Vec2 Position() const;
  Vec2 Velocity() const;
  int Bananas() const;
  int StepsShown() const;
  bool HasDied() const { return _hasDied; }
  bool HasArrived() const;
  // Whether the racer is this near to anything that could stop it or change its swing.
  bool IsNearTrouble(float margin) const;

 private:
  bool MightBeStabbed(const Rect& reach) const;
  bool MightMeetSpell(const Rect& reach) const;

  const LevelDefinition& _definition;
  VirtualClock _clock;
  Handle<BaseLevelData> _level;
  Handle<PracticeRacer> _racer;
  bool _hasDied = false;
  bool _hasReachedEnd = false;
};

}  // namespace zubo::levels
