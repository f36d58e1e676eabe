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

// How the level is come to. A menu shows it at any moment between two physics steps, and then
// runs frames at the screen's rate until the player may start. The hazards set off on one of
// those frames, so each way in shifts them a little, though they keep time from then on.
struct PracticeEntry {
  // After a step, in frames at the screen's rate: a step is not a whole number of them.
  int FramesPastStep = 0;
  int FramesShown = 0;
};

// It resets the engine when it ends.
class Practice {
 public:
  struct Outcome {
    bool IsFinished = false;
    // From the first press until the racer has walked out of sight, as the game's clock counts.
    float Seconds = 0;
    int Bananas = 0;
    // A blade that cuts the rope ends a swing by a moment that the entry to the level shifts.
    bool IsRopeCut = false;
    // One for each step from the first press on.
    std::vector<PlayerSnapshot> Track;
  };

  explicit Practice(const LevelDefinition& level, const LevelArt* art = nullptr,
                    PracticeEntry entry = {});
  ~Practice();

  void RunFrame(TimeSpan length);
  void Step(bool isPressed);
  Outcome Play(const drive::Run& run);

  Vec2 Position() const;
  Vec2 Velocity() const;
  int Bananas() const;
  int StepsShown() const;
  bool HasDied() const { return _hasDied; }
  bool IsRopeCut() const { return _isRopeCut; }
  bool HasArrived() const;
  // Whether the racer is this near to anything that could stop it or change its swing, or has had
  // its rope cut.
  bool IsNearTrouble(float margin) const;

 private:
  bool MightBeStabbed(const Rect& reach) const;
  bool MightMeetSpell(const Rect& reach) const;

  const LevelDefinition& _definition;
  VirtualClock _clock;
  Handle<BaseLevelData> _level;
  Handle<PracticeRacer> _racer;
  std::vector<StatusHold> _levelEffects;
  bool _hasDied = false;
  bool _hasReachedEnd = false;
  bool _isRopeCut = false;
};

}  // namespace zubo::levels
