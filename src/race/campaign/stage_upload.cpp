/*
 * Sends a finished stage and makes sure one answer reaches the caller. Send remembers the
 * account's standing first, then subscribes and requests. If the link breaks, OnAuthenticated
 * compares the fresh account with that standing and either builds the answer from it or requests
 * again. End drops the subscriptions and calls the callback.
 */
#include "race/campaign/stage_upload.h"

#include "models/account/account_ledger.h"
#include "models/messages/message_types.h"
#include "progression/ui_controller.h"
#include "server_client/client.h"
#include "server_client/game_client.h"

namespace zubo {

void StageUpload::Send(const FinishCampaignLevelRequest& result, Callback onAnswered) {
  _result = result;
  _onAnswered = std::move(onAnswered);
  // Needs _result set already, since CurrentStanding looks up the progress by its level.
  _before = CurrentStanding();
  _wait.Renew();
  GameClient::CampaignLevelUpdated.Subscribe(
      &_wait, [this](OpResult, const FinishCampaignLevelResponse* response,
                     const CampaignProgress&) { End(response); });
  GameClient::Authenticated.Subscribe(&_wait, [this](bool success) { OnAuthenticated(success); });
  Request();
}

StageUpload::Standing StageUpload::CurrentStanding() const {
  const AccountInfo& account = Client::AccountInfo;
  return {.Progress = account.GetCampaignProgress(_result.LevelId).value_or(CampaignProgress()),
          .Experience = account.Experience,
          .ExperienceRequirement = account.ExperienceRequirement,
          .PlayerLevel = Client::PlayerProfile.Level,
          .Bananas = account.Resource.Currency.Soft};
}

void StageUpload::Request() const {
  Client::Game()->FinishCampaignLevel(_result.LevelId, _result.Duration, _result.BananaCount,
                                      _result.DeathCount);
}

// The link broke before the reply came. A request that never left goes out by itself now. Of one
// that did leave, only the fresh account can tell whether it arrived.
void StageUpload::OnAuthenticated(bool isSuccess) {
  if (!isSuccess || Client::Game()->IsUndelivered(ClientGameOps::CampaignLevelFinish)) return;
  if (!Client::AccountInfo.GetCampaignProgress(_result.LevelId)) return End(nullptr);

  const Standing now = CurrentStanding();
  // A score of zero or an unchanged standing counts as not arrived, and the finish is requested
  // again.
  if (now.Progress.Score != 0 && now != _before) return AnswerFromAccount(now);
  Request();
  _log.Warning("Campaign progress couldn't be updated from server!");
}

void StageUpload::AnswerFromAccount(const Standing& now) {
  // The minimum keeps the unsigned difference from wrapping: 120 before and 150 now give 30, while
  // 150 before and 120 now give 0.
  const uint32_t gain = now.Bananas - std::min(now.Bananas, _before.Bananas);
  FinishCampaignLevelResponse response;
  response.CampaignProgress = now.Progress;
  response.Level = now.PlayerLevel;
  response.Score = now.Progress.Score;
  // The field holds one byte, so a gain of 300 is reported as 255.
  response.EarnedBanana = static_cast<uint8_t>(std::min<uint32_t>(gain, UINT8_MAX));

  // The victory panel credits them as it counts them up.
  Client::Ledger().TakeBackBananas(response.EarnedBanana);
  UIController::CurrencyRefreshRequested.Raise();
  // The response lives on this stack frame, so the callback may use the pointer only during the
  // call.
  End(&response);
}

void StageUpload::End(const FinishCampaignLevelResponse* response) {
  _wait.Renew();
  // The callback is taken out before it runs, so it can start another Send without its new
  // callback being wiped.
  std::exchange(_onAnswered, nullptr)(response);
}

}  // namespace zubo
