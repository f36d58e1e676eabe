// How an account is linked, where it was made, and which friends to list.
#pragma once

#include <cstdint>

namespace zubo {

// It travels as one byte.
enum class AccountType : std::int32_t {
  Guest = 0,
  Facebook = 10,
  FacebookAndGameService = 11,
  Steam = 20,
  Psn = 30,
  GameService = 40,
};

enum class PlatformType : std::int32_t {
  Unknown = 0,
  iOS = 1,
  Android = 2,
  Windows = 3,
};

enum class FriendFilter : std::uint8_t {
  All = 0,
  Online = 1,
};

}  // namespace zubo
