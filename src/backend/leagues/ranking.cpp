/*
 * Builds rankings from the scores in the database, the bots of the matching league and, if asked,
 * a viewer without a score. Pending account changes are saved before scores are read, since the
 * database would otherwise give old ones.
 */
#include "backend/leagues/ranking.h"

#include <algorithm>

namespace zubo::backend {

bool HasUnlocked(const Account& account, LeagueId league, const GameConfig& config) {
  const League* entry = config.Leagues.Find(league);
  return entry && entry->IsAvailable && account.Profile.Level >= entry->MinLevelRequirement;
}

std::vector<PlayerProfile> Ranking(Turn& turn, LeaderboardId leaderboard, DateTime date,
                                   const Account* viewer) {
  turn.SaveChanges();
  std::vector<PlayerProfile> rows = turn.Database().Scorers(leaderboard);
  if (viewer && std::ranges::count(rows, viewer->Profile) == 0) {
    PlayerProfile& own = rows.emplace_back(viewer->Profile);
    // Only the copied row is changed, not the viewer's account, whose score may belong to another
    // leaderboard.
    own.CurrentLeaderboard = leaderboard;
    own.PvPScore = 0;
  }
  for (const Bot* bot : turn.Realm().Bots.OfLeague(LeagueOf(leaderboard))) {
    rows.push_back(bot->ProfileAt(date));
  }
  // A tie goes to the higher id, and so to a player over a bot.
  std::ranges::sort(rows, std::greater(),
                    [](const PlayerProfile& row) { return std::pair(row.PvPScore, row.UserId); });
  for (std::int32_t rank = 1; PlayerProfile & row : rows) {
    // Replaces the whole row, so the rank has to be written afterwards.
    row = turn.Presented(row);
    row.PvPRank = rank++;
  }
  return rows;
}

void SwitchLeaderboard(Turn& turn, Account& account, LeaderboardId leaderboard) {
  if (account.Profile.CurrentLeaderboard == leaderboard) return;
  // Must come before the change: it stores the score under the old leaderboard, and the new one's
  // score then replaces it in the profile.
  turn.SaveChanges();
  account.Profile.CurrentLeaderboard = leaderboard;
  account.Profile.PvPScore = turn.Database().ScoreOf(account.Id(), leaderboard);
}

std::vector<PlayerProfile> UpdateRank(Turn& turn, Account& account) {
  auto rows = Ranking(turn, account.Profile.CurrentLeaderboard, turn.Now(), &account);
  // The viewer was passed in, so a row is there to be found, provided that profiles compare equal
  // regardless of rank and presentation.
  account.Profile.PvPRank = std::ranges::find(rows, account.Profile)->PvPRank;
  return rows;
}

}  // namespace zubo::backend
