/*
 * Matches a leaderboard to its league through the id converter, then reads a place's reward; null
 * from the first lookup passes through the second.
 */
#include "match_ui/online/result/place_rewards.h"

#include "foundation/comparers/league_id_leaderboard_id_converter.h"
#include "server_client/client.h"

namespace zubo {

const League* LeagueOfBoard(LeaderboardId board) {
  for (const LeagueId league : ValuesOf<LeagueId>()) {
    if (LeagueIdLeaderboardIdConverter::Convert(league) == board) {
      return Client::GameConfig.Leagues.Find(league);
    }
  }
  return nullptr;
}

const Reward* PlaceReward(const League* league, int place) {
  // With three rewards, places 0 to 2 pay and 3 gives null.
  if (!league || place < 0 || place >= static_cast<int>(league->Rewards.size())) return nullptr;
  return &league->Rewards[place];
}

}  // namespace zubo
