// How much energy has grown back by a given moment, and when the next point is due.
//
// A point grows back each interval of the configuration, counted from `EnergyLastIncreasedOn`,
// and none while the energy is full. The backend grants what this finds, and the client's
// countdowns show it, so that both count the same intervals.
#pragma once

#include <cstdint>

#include "models/account/account_info.h"
#include "models/config/game_config.h"

namespace zubo {

struct EnergyRegrowth {
  // Whole intervals passed since the count: none while full or while the clock is behind it.
  std::int64_t Intervals = 0;
  // What those intervals grant, doubled while that boost is on and no more than finds room.
  std::uint8_t Points = 0;
  // Where the count stands once they are granted: the start of the interval under way.
  DateTime CountedUntil;
  // The end of the interval under way.
  DateTime NextPointOn;
};

bool IsEnergyFull(const Resource& held, const GameConfig& config);

// An interval of no minutes counts as one.
TimeSpan EnergyInterval(const GameConfig& config);

EnergyRegrowth EnergyRegrowthAt(DateTime now, const AccountInfo& account,
                                const PlayerProfile& profile, const GameConfig& config);

}  // namespace zubo
