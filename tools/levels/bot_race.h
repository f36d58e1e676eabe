// Bots racing one race level in the real engine, with its real physics and hazards, but without
// screens or a server.
#pragma once

#include <optional>
#include <vector>

#include "bots/mp_bot_character_controller.h"
#include "levels/rhythms.h"
#include "race/level/level_data.h"
#include "race/level_file/level_definition.h"

namespace zubo::levels {

class RhythmRacer;

// The caller gives the clock, and resets the engine afterwards.
class BotRace {
 public:
  struct Entrant {
    int Strength = 100;
    // Also the low half of the bot's user id, as in an online race.
    int32_t Seed = 1;
  };

  // With a rhythm, a racer that presses to it races in the player's place beside the bots.
  BotRace(VirtualClock& clock, const LevelDefinition& level, std::span<const Entrant> entrants,
          std::optional<Rhythm> rhythm = {});
  BotRace(const BotRace&) = delete;
  BotRace& operator=(const BotRace&) = delete;

  void RunFrame();
  // Until every racer has finished, or the game clock has run this long since the start.
  void RunUntilFinished(float seconds);

  MpBotCharacterController& Bot(size_t index) { return *_bots.at(index); }
  size_t BotCount() const { return _bots.size(); }
  // Game seconds from the start to the finish; none before it.
  std::optional<float> FinishSeconds(size_t index) const { return _finishes.at(index); }
  int Deaths(size_t index) const { return _deaths.at(index); }
  std::optional<float> RhythmFinishSeconds() const { return _rhythmFinish; }
  int RhythmDeaths() const { return _rhythmDeaths; }
  float Seconds() const;
  MultiplayerLevelData& Level() { return *_level; }

 private:
  VirtualClock& _clock;
  Handle<MultiplayerLevelData> _level;
  std::vector<Handle<MpBotCharacterController>> _bots;
  std::vector<StatusHold> _levelEffects;
  std::vector<std::optional<float>> _finishes;
  std::vector<int> _deaths;
  Handle<RhythmRacer> _rhythmRacer;
  std::optional<float> _rhythmFinish;
  int _rhythmDeaths = 0;
  TimeSpan _start{};
};

}  // namespace zubo::levels
