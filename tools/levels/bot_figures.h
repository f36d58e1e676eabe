// How well the bots race each race level: the share that finish in time, and their mean times.
#pragma once

#include <span>

#include "race/level_file/level_id.h"

namespace zubo::levels {

struct BotStandard {
  int Strength;
  // Game seconds within which a bot should finish.
  float Limit;
  // The share of seeds that must finish within the limit.
  float Share;
};

inline constexpr int BotSeeds = 50;
inline constexpr BotStandard StrongBots{100, 60, 0.95f};
inline constexpr BotStandard WeakBots{20, 120, 0.90f};

// Prints a line for each race level among `ids`; stages are left out. True when on every level
// both standards hold and the stronger bots are faster on average.
bool MeasureBots(std::span<const LevelId> ids, int jobs);

// The real time that three thinking bots cost a frame, in milliseconds, on average.
double MeasureBotCost(LevelId id);

}  // namespace zubo::levels
