// The episodes of the campaign, its power-ups, and the ways to die in a race.
#pragma once

#include <cstdint>

namespace zubo {

enum class EpisodeType : std::uint8_t {
  None = 0,
  River = 1,
  Swamp = 2,
  Volcano = 3,
  Horror = 4,
  Temple = 5,
};

enum class PowerUpType : std::uint8_t {
  StopFire = 1,
  StopSwing = 2,
  StopJaw = 3,
  TutanBird = 4,
  ExtraTime = 5,
  NoBats = 6,
};

// It travels as one byte.
enum class DeathReason : std::int32_t {
  Unknown = 0,
  Block = 1,
  Pendulum = 2,
  Fire = 3,
  Time = 4,
  Water = 5,
  Tutorial = 6,
  Spell = 7,
};

}  // namespace zubo
