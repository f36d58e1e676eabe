/*
 * Answers requests for a leaderboard, refreshes a player's rank at login, and ends each
 * leaderboard's period when its date has passed. The next reset dates are held in memory for the
 * check on each tick and in the database for the next start. A reset ranks the finished period,
 * puts prizes aside, clears the scores and then announces the new date, in that order, because the
 * prizes depend on scores that the clearing removes.
 */
#include "backend/leagues/leaderboards.h"

#include "backend/leagues/ranking.h"
#include "backend/operations/grants.h"
#include "engine/core/clock.h"
#include "engine/net/server_loop.h"
#include "models/economy/prizes.h"
#include "models/messages/league_messages.h"
#include "models/messages/message_types.h"

namespace zubo::backend {
namespace {

constexpr int ListedRanks = 100;

std::string ResetProperty(LeaderboardId id) { return fmt::format("NextReset{}", id); }

GetLeaderboardResponse GetLeaderboard(Call call, const GetLeaderboardRequest& request) {
  Account& account = call.Player();
  const LeaderboardId id = request.LeaderboardId;
  GetLeaderboardResponse reply{.LeaderboardId = id};
  if (!call.Config().Leaderboards.Contains(id)) return reply;

  // Merely looking at a leaderboard changes nothing in the profile. It becomes the player's
  // current one only on request, and only when its league is unlocked.
  reply.ShouldUpdateUserInfo =
      request.ShouldUpdateUserInfo && HasUnlocked(account, LeagueOf(id), call.Config());
  if (reply.ShouldUpdateUserInfo) {
    SwitchLeaderboard(call.Turn, account, id);
    reply.PlayerProfiles = UpdateRank(call.Turn, account);
  } else {
    reply.PlayerProfiles = Ranking(call.Turn, id, call.Turn.Now(), &account);
  }
  // The sender's own row stays whatever its rank: a player ranked 250th gets 101 rows.
  std::erase_if(reply.PlayerProfiles, [&](const PlayerProfile& row) {
    return row.PvPRank > ListedRanks && row.UserId != call.Sender;
  });
  return reply;
}

void Reset(Turn& turn, const Leaderboard& leaderboard, DateTime endOfPeriod) {
  // Bots draw their scores from the next reset after the given date, so the date must still lie
  // inside the finished period.
  const DateTime lastMoment = endOfPeriod - std::chrono::seconds(1);
  for (const PlayerProfile& row : Ranking(turn, leaderboard.Id, lastMoment)) {
    Account* account = turn.Find(row.UserId);
    if (!account) continue;
    // A profile holds the score of the current leaderboard only. For a player who has moved on to
    // another, that score must stay.
    if (account->Profile.CurrentLeaderboard == leaderboard.Id) account->Profile.PvPScore = 0;
    const Currency prize = CalculatePrize(leaderboard, row.PvPRank);
    const UnclaimedRewardKey key{RewardSource::Leaderboard, engine::ToUnderlying(leaderboard.Id),
                                 static_cast<std::uint8_t>(row.PvPRank)};
    if (prize.HasValue()) PutAside(turn, *account, key, Reward(prize));
  }
  turn.Database().ClearScores(leaderboard.Id);

  const LeaderboardTimerUpdatedEvent event{leaderboard.Id, leaderboard.NextReset(turn.Now())};
  // Without this, the next start would find the old date and reset the leaderboard again.
  turn.Database().SetProperty(ResetProperty(leaderboard.Id), event.Date.Ticks());
  for (const auto& [player, session] : turn.Realm().Sessions) {
    turn.Send(player, ClientGameOps::LeaderboardTimerUpdated, event);
  }
}

}  // namespace

Leaderboards::Leaderboards(engine::ServerLoop& loop, Realm& realm, GameServer& server)
    : _realm(realm) {
  realm.Database.InTransaction([&] {
    for (const auto& [id, leaderboard] : realm.Config.Game.Leaderboards) {
      const DateTime scheduled = leaderboard.NextReset(engine::Clock::UtcNow());
      // A stored date wins even when it has passed, and the first tick then makes up for the
      // reset. Only a leaderboard without a stored date takes the scheduled one.
      const auto ticks = realm.Database.Property(ResetProperty(id)).value_or(scheduled.Ticks());
      realm.Database.SetProperty(ResetProperty(id), ticks);
      _nextResets[id] = DateTime(ticks, engine::DateTimeKind::Utc);
    }
  });
  server.Serve(ClientGameOps::GetLeaderboard, GetLeaderboard);
  server.OnLogin([](Turn& turn, UserId player) { UpdateRank(turn, turn.Get(player)); });
  loop.OnTick([this] { ResetThoseDue(); });
}

void Leaderboards::ResetThoseDue() {
  const DateTime now = engine::Clock::UtcNow();
  for (const auto& [id, leaderboard] : _realm.Config.Game.Leaderboards) {
    if (now < _nextResets[id]) continue;
    // Moves the date on before the reset runs and hands over the old one as the end of the period.
    // If three periods went by while the backend was down, there is one reset, not three, as the
    // new date is reckoned from now.
    const DateTime due = std::exchange(_nextResets[id], leaderboard.NextReset(now));
    Turn::Run(_realm, [&](Turn& turn) { Reset(turn, leaderboard, due); });
  }
}

}  // namespace zubo::backend
