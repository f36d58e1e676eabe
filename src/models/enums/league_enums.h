// The online leagues and their leaderboards.
#pragma once

#include <cstdint>

namespace zubo {

enum class LeagueId : std::uint8_t {
  Amateur = 10,
  Novice = 20,
  Professional = 30,
  Legendary = 40,
  Fantastic = 50,
};

// A league's leaderboard has the league's number.
enum class LeaderboardId : std::uint8_t {
  None = 0,
  Amateur = 10,
  Novice = 20,
  Professional = 30,
  Legendary = 40,
  Fantastic = 50,
};

}  // namespace zubo
