// What a reward can hold and where it came from.
#pragma once

#include <cstdint>

namespace zubo {

enum class RewardType : std::int32_t {
  None = 0,
  Currency = 1,
  Experience = 2,
  EnergyRefill = 3,
  CardPack = 4,
  Ticket = 5,
  SpellCard = 6,
  RemoveAds = 7,
  Equipments = 8,
  Other = 9,
};

enum class RewardSource : std::uint8_t {
  None = 0,
  Leaderboard = 10,
  Quest = 20,
  ForcedUpdate = 30,
};

}  // namespace zubo
