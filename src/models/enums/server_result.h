// What the helper server answers to a client that asks where the game's servers are.
#pragma once

#include <cstdint>

namespace zubo {

enum class ServerResult : std::uint8_t {
  Ok = 0,
  MissingEnvironment = 11,
  MissingClientVersion = 12,
  ClientUpdateRequired = 13,
  InvalidVersionInfo = 14,
  // Never sent: the client's own, while no answer has come.
  NotInitialized = 255,
};

}  // namespace zubo
