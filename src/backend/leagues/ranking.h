// Who stands where on a leaderboard.
#pragma once

#include <vector>

#include "backend/servers/turn.h"

namespace zubo::backend {

// A player who has outgrown a league may still race there, for a friend's sake.
bool HasUnlocked(const Account& account, LeagueId league, const GameConfig& config);

// The bots and the players with a score, best first and with their ranks, as of `date`. The viewer
// is among them even without a score.
std::vector<PlayerProfile> Ranking(Turn& turn, LeaderboardId leaderboard, DateTime date,
                                   const Account* viewer = nullptr);

// Makes the leaderboard the player's current one, whose score the profile holds.
void SwitchLeaderboard(Turn& turn, Account& account, LeaderboardId leaderboard);

// Writes the player's rank into the profile, and returns the ranking that it comes from.
std::vector<PlayerProfile> UpdateRank(Turn& turn, Account& account);

}  // namespace zubo::backend
