/*
 * Replaces expired daily quests and pays out completed quests and achievements. Both claims follow
 * one order: check that the key names something claimable, mark it claimed, grant the reward, and
 * reply with what was granted.
 */
#include "backend/accounts/new_account.h"
#include "backend/operations/grants.h"
#include "backend/operations/operations.h"
#include "models/messages/reward_messages.h"

namespace zubo::backend {
namespace {

Outcome<RefreshDailyQuestResponse> RefreshDailyQuest(Call call, const BasicRequest&) {
  Account& account = call.Player();
  // The tolerance moves our clock ahead. If the quest ends at 12:00:00 and the request comes at
  // 11:59:58, it is judged as of 12:00:01. The new quest is drawn for that same shifted time.
  const DateTime now = call.Turn.Now() + ClockTolerance;
  if (!account.Info.DailyQuest.IsExpired(now)) return {OpResult::EarlierThanExpected};
  account.Info.DailyQuest =
      DrawDailyQuest(account.Profile.Level, call.Turn.Realm().Config, now, call.Turn.Random());
  return {OpResult::Success, RefreshDailyQuestResponse{account.Info.DailyQuest}};
}

// Null unless the key names something that is completed and not yet claimed.
const Reward* WaitingReward(const DailyQuest& daily, const QuestRewardKey& key) {
  // The index one past the last quest stands for the reward of the whole day: with three quests, 0
  // to 2 name the quests, 3 the day's reward, and 4 is refused.
  if (!key.IsDailyQuest() || key.Index() > daily.Quests.size()) return nullptr;
  if (key.Index() == daily.Quests.size()) {
    return daily.IsCompleted() && !daily.IsClaimed ? &daily.Reward : nullptr;
  }
  const QuestProgress& quest = *daily.Quests[key.Index()];
  return quest.IsCompleted() && !quest.IsClaimed ? &quest.Reward : nullptr;
}

Outcome<QuestRewardClaimResponse> ClaimQuestReward(Call call, const QuestRewardKey& key) {
  Account& account = call.Player();
  // Points into the account's daily quest, which therefore must not be replaced before the reply
  // is built.
  const Reward* reward = WaitingReward(account.Info.DailyQuest, key);
  if (!reward) return {OpResult::Fail};
  // Marked before the grant, so the same key finds no waiting reward the next time.
  account.Info.DailyQuest.MarkClaimed(key);
  GrantReward(call.Turn, account, *reward);
  return {OpResult::Success, QuestRewardClaimResponse{key, *reward}};
}

// Tiers are claimed in order.
Outcome<AchievementRewardClaimResponse> ClaimAchievementReward(Call call,
                                                               const AchievementRewardKey& key) {
  Account& account = call.Player();
  const auto progress = account.Info.AchievementProgressses.ValueOr(key.Id, nullptr);
  // Also guards the uses of progress below, which is null for an achievement that the account has
  // no record of.
  const bool isReady = progress && progress->HasDefinition() && progress->ReadyForClaim();
  // Comparing with the next key refuses both a tier claimed already and one that would skip ahead.
  if (!isReady || progress->NextClaimKey() != key) return {OpResult::Fail};
  // Read before marking, while the next reward is still the one that this key names.
  const Currency reward = progress->NextReward();
  account.Info.MarkAchievementClaimed(key);
  GrantReward(call.Turn, account, Reward(reward));
  return {OpResult::Success, AchievementRewardClaimResponse{key, reward}};
}

}  // namespace

// Progress is counted where the deeds happen (see tasks.h), so a claim here finds it complete.
void ServeQuests(GameServer& server) {
  server.Serve(ClientGameOps::RefreshDailyQuests, RefreshDailyQuest);
  server.Serve(ClientGameOps::ClaimQuestReward, ClaimQuestReward);
  server.Serve(ClientGameOps::ClaimAchievementReward, ClaimAchievementReward);
}

}  // namespace zubo::backend
