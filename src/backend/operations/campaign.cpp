/*
 * Answers finished stages and used power-ups. A finish is checked, set against a paid attempt and
 * scored; then progress, bananas, experience and tasks are booked, and last comes the question
 * whether the next stage opens. Attempts come from `PaidAttempts` in the realm, which
 * `DecreaseEnergy` fills and a finish draws on. Each outcome of a finish is answered through
 * `Report`.
 */
#include <algorithm>

#include "backend/operations/grants.h"
#include "backend/operations/operations.h"
#include "backend/operations/tasks.h"
#include "models/campaign/campaign_helpers.h"
#include "models/campaign/stage_scoring.h"
#include "models/messages/campaign_messages.h"

namespace zubo::backend {
namespace {

using CampaignHelpers::GetEpisodeFromLevelId;

int StarsOfEpisode(const AccountInfo& info, std::uint8_t episode) {
  int stars = 0;
  for (const auto& [levelId, progress] : info.CampaignProgresses) {
    if (GetEpisodeFromLevelId(levelId) == episode) stars += progress.Stars;
  }
  return stars;
}

// Once an episode's last stage is done, any finish in that episode may bring the missing stars.
bool UnlocksNextStage(const AccountInfo& info, std::uint8_t finished, const GameConfig& config) {
  const std::uint8_t last = info.MaxAchievedLevel();
  if (last >= CampaignHelpers::LevelCount) return false;
  if (last % CampaignHelpers::EpisodeLevelCount != 0) return finished == last;
  const std::uint8_t episode = GetEpisodeFromLevelId(last);
  return GetEpisodeFromLevelId(finished) == episode &&
         info.CampaignProgresses.At(last).IsCompleted() &&
         StarsOfEpisode(info, episode) >= config.RequiredStarForEpisodes;
}

// Friends who have no progress on this level, or a score of 0, are left out.
OrderedMap<UserId, CampaignProgress> ProgressOfFriends(Call call, std::uint8_t levelId) {
  OrderedMap<UserId, CampaignProgress> all;
  for (const UserId id : call.Player().Friends) {
    const auto progress = call.Turn.Get(id).Info.GetCampaignProgress(levelId);
    if (progress && progress->Score > 0) all.Add(id, *progress);
  }
  return all;
}

// Level and experience are read from the account at the time of the call, so after a counted
// finish this must run once the rewards are booked.
FinishCampaignLevelResponse Report(Call call, const FinishCampaignLevelRequest& run,
                                   const StageOutcome& outcome) {
  const Account& account = call.Player();
  return {.CampaignProgress = outcome.Progress,
          .FriendCampaignProgresses = ProgressOfFriends(call, run.LevelId),
          .Level = account.Profile.Level,
          .Score = outcome.Score,
          .Experience = account.Info.Experience,
          .ExperienceRequirement = account.Info.ExperienceRequirement,
          .EarnedBanana = outcome.EarnedBananas,
          .CollectedBananaCount = outcome.CollectedBananas,
          .Duration = run.Duration};
}

// A new player's very first stage is free; every other is paid for as it is loaded.
bool TakePaidAttempt(Call call) {
  // `[]` starts a sender without an entry at 0. A paid attempt is used before the free stage is
  // considered, and each finish takes one: two payments cover two finishes.
  int& paid = call.Turn.Realm().PaidAttempts[call.Sender];
  if (paid > 0) {
    --paid;
    return true;
  }
  return call.Player().Info.PlaysFreeStage();
}

// `Success` tells the client to unlock a stage. Every other finish counts just as much, but is
// answered with `Fail`.
Outcome<FinishCampaignLevelResponse> FinishStage(Call call, const FinishCampaignLevelRequest& run) {
  Account& account = call.Player();
  const Stage* stage = call.Config().Stages.Find(run.LevelId);
  const auto before = account.Info.GetCampaignProgress(run.LevelId);
  // A stage that the configuration lacks, or one for which the account has no progress, costs no
  // attempt and gets a report with empty progress.
  if (!stage || !before) {
    return {OpResult::Fail, Report(call, run, {.Progress = {.LevelId = run.LevelId}})};
  }
  // The client shows the progress of a refusal as it is, so nothing changes there either.
  if (!TakePaidAttempt(call)) {
    return {OpResult::NotEnoughResource, Report(call, run, {.Progress = *before})};
  }

  // Scored against the progress from before the run, which the task deeds below need as well.
  const StageOutcome outcome = ScoreStage(run, *stage, *before, call.Turn.Realm().Config.Campaign);
  AccountLedger ledger = call.Ledger();
  account.Info.UpdateCampaignProgress(run.LevelId, outcome.Progress);
  ledger.EarnResource({Currency{.Soft = outcome.EarnedBananas}}, true);
  const std::uint8_t levels = ledger.GainExperience(outcome.Experience);
  if (levels > 0) OpenWhatTheLevelAllows(call.Turn, account);
  CountLevelsGained(call.Turn, account, levels);
  CountTask(call.Turn, account, TaskType::CollectBananas, BasicTaskEvent(outcome.CollectedBananas));
  for (const TaskDeed& deed : TaskEvents::OfStageFinish(outcome.Progress, before)) {
    CountTask(call.Turn, account, deed);
  }

  // Has to follow `UpdateCampaignProgress`, so that the stars of this run count. If 25 stars were
  // required and the episode had 23, a run that lifts a stage from 1 star to 3 would open the next
  // one.
  const bool unlocks = UnlocksNextStage(account.Info, run.LevelId, call.Config());
  if (unlocks) ledger.UnlockNextStage();
  // Copied after the unlocking, or the profile would lag one stage behind the account.
  account.Profile.MaxAchievedCampaignLevel = account.Info.MaxAchievedLevel();
  return {unlocks ? OpResult::Success : OpResult::Fail, Report(call, run, outcome)};
}

Outcome<ByteResponse> UsePowerUp(Call call, const UsePowerUpRequest& request) {
  const ByteResponse type{engine::ToUnderlying(request.PowerUpType)};
  const PowerUp* powerUp = call.Config().PowerUps.Find(request.PowerUpType);
  if (!powerUp) return {OpResult::Fail, type};
  // The task below is counted only once the ledger has accepted the use. Refusals name the type
  // too, so the client can tell which power-up was meant.
  if (!call.Ledger().UsePowerUp(*powerUp)) return {OpResult::NotEnoughResource, type};
  UseSpellTaskEvent used;
  used.PowerUp = true;
  CountTask(call.Turn, call.Player(), TaskType::UseSpell, std::move(used));
  return {OpResult::Success, type};
}

}  // namespace

void ServeCampaign(GameServer& server) {
  server.Serve(ClientGameOps::CampaignLevelFinish, FinishStage);
  server.Serve(ClientGameOps::UsePowerUp, UsePowerUp);
}

}  // namespace zubo::backend
