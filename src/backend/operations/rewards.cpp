/*
 * Pays out daily, hourly and stored rewards, doubles the last earnings and credits watched ads.
 * Most handlers test whether something is due, record the claim, and then pass the reward to Give,
 * which grants it and forms the reply. Recording first means that a repeated request is judged
 * against the updated account.
 */
#include "backend/operations/grants.h"
#include "backend/operations/operations.h"
#include "backend/operations/tasks.h"
#include "models/economy/prizes.h"
#include "models/messages/reward_messages.h"

namespace zubo::backend {
namespace {

Outcome<Reward> Give(Call call, const Reward& reward) {
  GrantReward(call.Turn, call.Player(), reward);
  return {OpResult::Success, reward};
}

Outcome<Reward> ClaimDailyReward(Call call, const BasicRequest&) {
  if (!call.Ledger().IsDailyRewardDue()) return {OpResult::EarlierThanExpected};
  // A configuration without a calendar has nothing to give, and the day stays.
  const Reward* reward =
      DailyRewardOfDay(call.Config().DailyRewards, call.Player().Info.DailyRewardDay);
  if (!reward) return {OpResult::Fail};
  const Reward granted = *reward;
  call.Ledger().MarkDailyRewardClaimed();
  return Give(call, granted);
}

Outcome<Reward> ClaimHourlyReward(Call call, const BasicRequest&) {
  if (!call.Ledger().IsHourlyRewardDue()) return {OpResult::EarlierThanExpected};
  Account& account = call.Player();
  // The waiting time restarts from this claim, so hours missed before it do not add up to several
  // rewards.
  account.Info.HourlyRewardLastClaimedOn = call.Turn.Now();
  // Calculated from the level before the grant.
  const std::uint32_t bananas =
      CalculateHourlyReward(account.Profile.Level, call.Config().HourlyRewardConstant);
  return Give(call, Reward(Currency{.Soft = bananas}));
}

Outcome<Reward> ClaimUnclaimedReward(Call call, const UnclaimedRewardKey& key) {
  auto& waiting = call.Player().Info.UnclaimedRewards;
  if (!waiting.Contains(key)) return {OpResult::Fail};
  // A copy, because the entry is removed before the reward is granted.
  const Reward reward = waiting.At(key);
  waiting.Remove(key);
  return Give(call, reward);
}

Outcome<Reward> ClaimAllUnclaimedRewards(Call call, const BasicRequest&) {
  Reward total;
  // The exchange empties the account's list first and loops over the detached one. Nothing that
  // the grants do to the account's list can disturb the loop, and a reward put aside meanwhile
  // stays for a later claim.
  for (const auto& [key, reward] : std::exchange(call.Player().Info.UnclaimedRewards, {})) {
    // The total serves the reply alone; the account receives the rewards one by one. With nothing
    // waiting, the reply is a success with an empty total.
    total.Merge(reward, call.Config().MaximumEnergy);
    Give(call, reward);
  }
  return {OpResult::Success, total};
}

Outcome<BasicResponse> DoubleEarnings(Call call, const BasicRequest&) {
  if (!call.Ledger().EarnLastEarnedResource()) return {OpResult::Fail};
  // Reached only when the ledger really paid the last earnings again, so a refused request adds no
  // progress.
  CountDoubledEarnings(call.Turn, call.Player());
  return {OpResult::Success, BasicResponse{}};
}

Outcome<BasicResponse> IncreaseWatchAd(Call call, const BasicRequest&) {
  // The outcome of Give is dropped, since this request is answered without the reward.
  Give(call, Reward(Currency{.WatchAd = 1}));
  return {OpResult::Success, BasicResponse{}};
}

}  // namespace

void ServeRewards(GameServer& server) {
  server.Serve(ClientGameOps::ClaimDailyReward, ClaimDailyReward);
  server.Serve(ClientGameOps::ClaimHourlyReward, ClaimHourlyReward);
  server.Serve(ClientGameOps::ClaimUnclaimedReward, ClaimUnclaimedReward);
  server.Serve(ClientGameOps::ClaimAllUnclaimedRewards, ClaimAllUnclaimedRewards);
  server.Serve(ClientGameOps::DoubleEarnings, DoubleEarnings);
  server.Serve(ClientGameOps::IncreaseWatchAd, IncreaseWatchAd);
}

}  // namespace zubo::backend
