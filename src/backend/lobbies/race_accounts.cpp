/*
 * Settles a race against an account in steps: an entry check, the fee, the prize with the record
 * of the place, and the push of the new rank. The fee step relies on a passed check, because it
 * looks the league up with `At` and returns nothing that could tell of a player who cannot pay.
 */
#include "backend/lobbies/race_accounts.h"

#include "backend/leagues/ranking.h"
#include "backend/operations/grants.h"
#include "backend/operations/tasks.h"
#include "models/economy/prizes.h"
#include "models/messages/friend_messages.h"
#include "models/messages/message_types.h"

namespace zubo::backend {
namespace {

constexpr std::size_t RecentRacesKept = 10;
constexpr int RanksShownEachSide = 10;

}  // namespace

OpResult CheckEntry(Turn& turn, Account& account, LeagueId league) {
  const League* entry = turn.Config().Leagues.Find(league);
  if (!entry) return OpResult::Fail;
  if (!HasUnlocked(account, league, turn.Config())) return OpResult::HigherLevelRequired;
  const Resource& held = account.Info.Resource;
  // Energy is needed on top of either payment: a ticket with 0 energy still gives
  // `NotEnoughResource`.
  const bool canPay =
      turn.LedgerOf(account).CouldUseTicket(league) || held.IsEnoughFor(entry->EntranceFee);
  return canPay && held.Energy > 0 ? OpResult::Success : OpResult::NotEnoughResource;
}

void TakeEntranceFee(Turn& turn, Account& account, LeagueId league) {
  if (turn.LedgerOf(account).UseTicket(league)) return;
  const Currency& fee = turn.Config().Leagues.At(league).EntranceFee;
  // Counted only after the spend has gone through, so a balance that is too small leaves no
  // spending on record.
  if (account.Info.Resource.Spend(fee)) CountSpending(turn, account, Resource{fee});
}

void CreditPlace(Turn& turn, Account& account, LeagueId league, std::size_t place) {
  const Reward& reward = turn.Config().Leagues.At(league).Rewards.at(place);
  SwitchLeaderboard(turn, account, LeaderboardOf(league));
  GrantReward(turn, account, ScorePartOfRaceReward(reward));
  GrantReward(turn, account, PodiumPartOfRaceReward(reward));

  PvpStats& stats = account.Info.PvpStats;
  ++stats.Matches[league];
  stats.RecentMatchRankings.push_back(static_cast<std::uint8_t>(place));
  // The oldest place is at the front: the eleventh race pushes out the first.
  if (stats.RecentMatchRankings.size() > RecentRacesKept) {
    stats.RecentMatchRankings.erase(stats.RecentMatchRankings.begin());
  }
}

void SendNewRank(Turn& turn, Account& account) {
  PlayerProfilesResponse window{UpdateRank(turn, account)};
  // Compares with the rank as it stands after `UpdateRank`. A player at rank 25 keeps the rows
  // from 15 to 35.
  std::erase_if(window.PlayerProfiles, [&](const PlayerProfile& row) {
    return std::abs(row.PvPRank - account.Profile.PvPRank) > RanksShownEachSide;
  });
  turn.Send(account.Id(), ClientGameOps::ChangePvPRank, window);
}

}  // namespace zubo::backend
