// The game client's operations that end in a reward: stages, quests, timed rewards and ads.
#include "models/account/account_ledger.h"
#include "models/messages/campaign_messages.h"
#include "models/messages/message_types.h"
#include "models/messages/reward_messages.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/reply.h"

namespace zubo {
namespace {

// Logs a failed claim and tells its subscribers. False when the claim has not failed.
template <class Payload>
bool ReportFailure(OpResult result, const Event<OpResult, const Payload*>& claimed,
                   std::string_view handlerName, const QenLog& log) {
  // Callers return when this gives true, and go on to dereference the reply's body when it gives
  // false.
  if (result == OpResult::Success) return false;
  log.Error(fmt::format("{}: {}", handlerName, result));
  // The payload is null on failure, so subscribers must look at the result before using it.
  claimed.Raise(result, nullptr);
  return true;
}

}  // namespace

void GameClient::FinishCampaignLevel(uint8_t levelId, int16_t duration, uint8_t bananaCount,
                                     uint8_t deathCount) {
  _log.Debug(fmt::format("Update Campaign Stage: {}", levelId));
  Send(ClientGameOps::CampaignLevelFinish,
       FinishCampaignLevelRequest{levelId, duration, bananaCount, deathCount});
}

// Applies the server's verdict on a finished level. Stored progress is updated first, then the
// profile and experience, and the events that report the totals come last.
void GameClient::OnCampaignLevelFinished(NetworkMessage& message) {
  const auto [result, finish] = ReadReply<FinishCampaignLevelResponse>(message);
  zubo::AccountInfo& account = AccountInfo();
  // Level 0 stands in when the reply has no body; the check below then ends the handler whatever
  // the lookup finds.
  const uint8_t levelId = finish ? finish->CampaignProgress.LevelId : 0;
  // Looked up ahead of the update because CampaignLevelUpdated hands subscribers the earlier
  // progress next to the new one.
  const auto previous = account.GetCampaignProgress(levelId);
  if (!finish || !previous) {
    _log.Error(fmt::format("OnCampaignLevelFinished: {}", result));
    // A reply marked Success can still end here, without a body or with a level the account has no
    // progress for. It is then reported as Fail, so subscribers do not take the null body for a
    // success.
    CampaignLevelUpdated.Raise(result == OpResult::Success ? OpResult::Fail : result, nullptr, {});
    return;
  }
  account.UpdateCampaignProgress(levelId, finish->CampaignProgress);
  // The progress above is stored for whatever result came with the body, but the next stage opens
  // on Success alone.
  if (result == OpResult::Success) Client::Ledger().UnlockNextStage();
  for (const auto& [userId, progress] : finish->FriendCampaignProgresses) {
    _log.Info(fmt::format("Friend {} score {}", userId, progress.Score));
  }
  _log.Debug(fmt::format("OnCampaignLevelFinished: {}, Result: {}", levelId, result));
  // Must come before the profile's level is overwritten, or the difference would be 0. Going from
  // level 4 to level 5 raises 1.
  ExperienceGained.Raise(static_cast<uint8_t>(finish->Level - PlayerProfile().Level));
  PlayerProfile().Level = finish->Level;
  // Read after the progress update and the unlock, so the profile reflects both.
  PlayerProfile().MaxAchievedCampaignLevel = account.MaxAchievedLevel();
  account.Experience = finish->Experience;
  account.ExperienceRequirement = finish->ExperienceRequirement;
  BananaCollected.Raise(result, finish->EarnedBanana, finish->CollectedBananaCount);
  // The pointer refers to a local of this handler, so subscribers that need the data later must
  // copy it.
  CampaignLevelUpdated.Raise(result, &*finish, *previous);
}

void GameClient::RequestNewDailyQuest() { Send(ClientGameOps::RefreshDailyQuests, BasicRequest{}); }

// Passes the new quest on to subscribers; a failure is logged and raises nothing.
void GameClient::OnDailyQuestsRefreshed(NetworkMessage& message) {
  const auto [result, body] = ReadReply<RefreshDailyQuestResponse>(message);
  if (result != OpResult::Success) {
    _log.Debug("OnDailyQuestReplaced failed. Will not replace the daily quest.");
    return;
  }
  NewDailyQuestAcquired.Raise(body->Quest);
}

// A reward that is not due is refused locally through the same event as a server refusal, so the
// caller has one place to listen. No request is sent in that case.
void GameClient::ClaimHourlyReward() {
  if (!Client::Ledger().IsHourlyRewardDue()) {
    _log.Warning("Hourly reward is NOT available yet.");
    HourlyRewardClaimed.Raise(OpResult::Fail, nullptr);
    return;
  }
  Send(ClientGameOps::ClaimHourlyReward, BasicRequest{});
}

void GameClient::OnHourlyRewardClaimed(NetworkMessage& message) {
  const auto [result, reward] = ReadReply<Reward>(message);
  if (ReportFailure(result, HourlyRewardClaimed, "OnHourlyRewardClaimed", _log)) return;
  // Uses the server's time and is set before the event, so subscribers already see the claim
  // recorded.
  AccountInfo().HourlyRewardLastClaimedOn = Client::ServerTimeNow();
  const Reward granted = ClaimReward(*reward);
  _log.Info("Hourly reward is claimed");
  // Subscribers get what ClaimReward returned instead of the reward in the message. It is a local,
  // valid while the event is being raised.
  HourlyRewardClaimed.Raise(result, &granted);
}

// Follows the same pattern as the hourly reward: check the ledger, report Fail locally when it is
// not due, otherwise wait for OnDailyRewardClaimed.
void GameClient::ClaimDailyReward() {
  if (!Client::Ledger().IsDailyRewardDue()) {
    _log.Warning("Daily reward is NOT available yet.");
    DailyRewardClaimed.Raise(OpResult::Fail, nullptr);
    return;
  }
  _log.Debug("Claim daily reward");
  Send(ClientGameOps::ClaimDailyReward, BasicRequest{});
}

void GameClient::OnDailyRewardClaimed(NetworkMessage& message) {
  const auto [result, reward] = ReadReply<Reward>(message);
  if (ReportFailure(result, DailyRewardClaimed, "OnDailyRewardClaimed", _log)) return;
  // The ledger records the claim before the reward is granted and announced, so a subscriber that
  // checks whether the daily reward is due sees the new state.
  Client::Ledger().MarkDailyRewardClaimed();
  const Reward granted = ClaimReward(*reward);
  _log.Info("Daily reward is claimed");
  DailyRewardClaimed.Raise(result, &granted);
}

void GameClient::ClaimQuestReward(const QuestRewardKey& questRewardKey) {
  _log.Debug(fmt::format("Claim quest reward -> {} - {}",
                         questRewardKey.IsDailyQuest() ? "Daily" : "Regular",
                         questRewardKey.Index()));
  // The key is itself the body of the request; nothing changes locally until OnQuestRewardClaimed.
  Send(ClientGameOps::ClaimQuestReward, questRewardKey);
}

void GameClient::OnQuestRewardClaimed(NetworkMessage& message) {
  auto [result, claim] = ReadReply<QuestRewardClaimResponse>(message);
  if (ReportFailure(result, QuestRewardClaimed, "OnQuestRewardClaimed", _log)) return;
  // The reply is held in a non-const binding so that its reward can be replaced by the one
  // ClaimReward returned before subscribers see the claim.
  claim->Reward = ClaimReward(claim->Reward);
  _log.Info("Quest reward is claimed");
  QuestRewardClaimed.Raise(result, &*claim);
}

void GameClient::ClaimAchievementReward(const AchievementRewardKey& achievementRewardKey) {
  _log.Debug(fmt::format("Claim achievement reward -> {}", achievementRewardKey.Id));
  Send(ClientGameOps::ClaimAchievementReward, achievementRewardKey);
}

void GameClient::OnAchievementRewardClaimed(NetworkMessage& message) {
  auto [result, claim] = ReadReply<AchievementRewardClaimResponse>(message);
  if (ReportFailure(result, AchievementRewardClaimed, "OnAchievementRewardClaimed", _log)) return;
  // As with quests, the event carries the reward ClaimReward returned, together with the rest of
  // the server's reply.
  claim->Reward = ClaimReward(claim->Reward);
  _log.Info("Achievement reward is claimed");
  AchievementRewardClaimed.Raise(result, &*claim);
}

void GameClient::ClaimUnclaimedReward(const UnclaimedRewardKey& unclaimedRewardKey) {
  _log.Debug(fmt::format("Claim unclaimed reward -> {} - {}", unclaimedRewardKey.RewardSource,
                         unclaimedRewardKey.SourceSubIdentifier));
  Send(ClientGameOps::ClaimUnclaimedReward, unclaimedRewardKey);
}

void GameClient::OnUnclaimedRewardClaimed(NetworkMessage& message) {
  const auto [result, reward] = ReadReply<Reward>(message);
  if (ReportFailure(result, UnclaimedRewardClaimed, "OnUnclaimedRewardClaimed", _log)) return;
  const Reward granted = ClaimReward(*reward);
  _log.Info("Unclaimed reward is claimed");
  UnclaimedRewardClaimed.Raise(result, &granted);
}

void GameClient::ClaimAllUnclaimedRewards() {
  _log.Debug("Claim ALL unclaimed rewards");
  Send(ClientGameOps::ClaimAllUnclaimedRewards, BasicRequest{});
}

void GameClient::OnAllUnclaimedRewardsClaimed(NetworkMessage& message) {
  const auto [result, reward] = ReadReply<Reward>(message);
  if (ReportFailure(result, AllUnclaimedRewardsClaimed, "OnAllUnclaimedRewardsClaimed", _log)) {
    return;
  }
  _log.Info("All unclaimed rewards are claimed");
  // Cleared before the event, so subscribers that redraw the list find it empty.
  AccountInfo().UnclaimedRewards.clear();
  AllUnclaimedRewardsClaimed.Raise(result, &*reward);
}

// Stores a reward that the player has yet to claim. Nothing is claimed here; that takes a later
// ClaimUnclaimedReward or ClaimAllUnclaimedRewards.
void GameClient::OnUnclaimedRewardGiven(NetworkMessage& message) {
  const auto event = ReadMessage<UnclaimedRewardGivenEvent>(message);
  if (!event) return;
  const auto& [key, reward] = event->UnclaimedRewardContainer;
  _log.Info("Earned Reward");
  AddUnclaimedReward(key, reward);
  UnclaimedRewardGiven.Raise(event->UnclaimedRewardContainer);
  // A leaderboard reward raises a second event after the general one, with the two identifiers of
  // its key, so a subscriber to both hears of it twice.
  if (key.RewardSource == RewardSource::Leaderboard) {
    LeaderboardRewardGiven.Raise(reward, key.SourceSubIdentifier, key.SecondaryIdentifier);
  }
}

// The reason is sent at the start. FinishWatchingAd sends none, and OnWatchedAd takes it from the
// server's reply.
void GameClient::StartWatchingAd(AdReason adReason) {
  _log.Debug(fmt::format("Start watching ad with reason: {}", adReason));
  Send(ClientGameOps::StartWatchingAd, StartWatchAdRequest{adReason});
}

void GameClient::FinishWatchingAd() {
  _log.Debug("Finish watching ad");
  Send(ClientGameOps::WatchedAd, BasicRequest{});
}

void GameClient::OnWatchedAd(NetworkMessage& message) {
  auto [result, ad] = ReadReply<WatchedAdResponse>(message);
  if (result != OpResult::Success) {
    _log.Error(fmt::format("Watched ad failed with result: {}", result));
    // Without a usable reply the reason is None and the reward is null.
    WatchedAd.Raise(result, AdReason::None, nullptr);
    return;
  }
  _log.Info(fmt::format("On Watched Ad with Reason: {}", ad->AdReason));
  // DoubleEarn grants the last earned resource once more, so the reward in the message is not
  // claimed. For other reasons it is claimed, and the event carries what ClaimReward returned.
  if (ad->AdReason == AdReason::DoubleEarn) {
    EarnLastEarnedResource();
  } else {
    ad->Reward = ClaimReward(ad->Reward);
  }
  WatchedAd.Raise(result, ad->AdReason, &ad->Reward);
}

void GameClient::DoubleEarnings() { Send(ClientGameOps::DoubleEarnings, BasicRequest{}); }

// Ends in the same grant as an ad watched for DoubleEarn, but raises no WatchedAd event.
void GameClient::OnDoubledEarnings(NetworkMessage& message) {
  if (const OpResult result = ReadResult(message); result != OpResult::Success) {
    _log.Warning(fmt::format("OnDoubledEarnings failed with code: {}", result));
    return;
  }
  EarnLastEarnedResource();
}

void GameClient::IncreaseWatchAds() { Send(ClientGameOps::IncreaseWatchAd, BasicRequest{}); }

void GameClient::OnWatchAdIncreased(NetworkMessage& message) {
  if (const OpResult result = ReadResult(message); result != OpResult::Success) {
    _log.Warning(fmt::format("OnWatchAdsIncreased failed with code: {}", result));
    return;
  }
  // The reply carries just a result, so the amount is fixed here: a successful reply earns one
  // WatchAd.
  EarnResource(Currency{.WatchAd = 1}, false);
}

}  // namespace zubo
