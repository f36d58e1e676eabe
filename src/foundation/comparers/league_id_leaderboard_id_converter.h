// From a league to its leaderboard and back.
#pragma once

#include <stdexcept>

#include "foundation/prelude.h"
#include "models/enums/league_enums.h"

namespace zubo::LeagueIdLeaderboardIdConverter {

constexpr LeaderboardId Convert(LeagueId league) { return static_cast<LeaderboardId>(league); }

// Throws for `None`.
inline LeagueId Convert(LeaderboardId leaderboard) {
  for (const LeagueId league : ValuesOf<LeagueId>()) {
    if (Convert(league) == leaderboard) return league;
  }
  throw std::out_of_range(fmt::format("The leaderboard {} has no league", leaderboard));
}

}  // namespace zubo::LeagueIdLeaderboardIdConverter
