/*
 * Sends a finished stage to the server and shows the player what came of it. UploadResult hands
 * over the numbers of the run, and OnResultReceived builds the victory panel from the answer and
 * the standing before it. If there is no progress to send for, or no answer, ReportLostResult
 * tells the player and leads back to the map.
 */
#include "engine/text/localization.h"
#include "progression/offers/offer_controller.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/general_information_params.h"
#include "ui_framework/params/panel_params.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

// Score, stars and deaths come from the response, while the best score, experience and player
// level are those from before the upload, so the panel has both sides to compare.
VictoryPanelParams MakeVictoryParams(const FinishCampaignLevelResponse& response,
                                     const StageUpload::Standing& before, int collectedBananas) {
  VictoryPanelParams params;
  params.FailCount = response.CampaignProgress.DeathCount;
  params.CurrentScore = static_cast<int16_t>(response.Score);
  params.MaxScore = Client::GameConfig.Stages.At(response.CampaignProgress.LevelId).MaxScore;
  params.LastBestScoreOfClientOnLevel = before.Progress.Score;
  params.CurrentExperienceOverLevel = before.Experience;
  params.RequiredExperienceToNextLevel = before.ExperienceRequirement;
  params.Stars = response.CampaignProgress.Stars;
  params.LastPlayerLevel = before.PlayerLevel;
  params.BananaRewardCount = response.EarnedBanana;
  params.FriendProgresses = response.FriendCampaignProgresses;
  params.InitialCollectedBananaCount = static_cast<uint8_t>(collectedBananas);
  return params;
}

void ChangeToVictoryPanel(const VictoryPanelParams& params) {
  if (Nav::Panel()) Nav::Panel()->ChangePanel(VictoryPanelParams(params));
}

// A player without VIP may first be offered the subscription, and sees the victory after it.
void OpenVictoryPanel(const VictoryPanelParams& params) {
  const ZuBo* root = ZuBo::Instance();
  // Should there be no popup manager, the offer is skipped and the victory opens directly.
  const bool isOfferDue = root && root->OfferController &&
                          root->OfferController->IsSubscriptionOfferPopupAvailableToShow &&
                          !Client::PlayerProfile.IsVip && Nav::Popup();
  if (!isOfferDue) return ChangeToVictoryPanel(params);
  SubscriptionOfferParams offer;
  offer.PassCallbackToOpeningPopup = true;
  // The parameters are copied into the callback, as it runs after this function has returned. The
  // flag is ignored: the victory follows whatever the player chose.
  offer.CloseCallback = [params](bool) { ChangeToVictoryPanel(params); };
  Nav::Popup()->Register(std::move(offer));
}

}  // namespace

void CampaignLevelController::UploadResult(int duration) {
  // LoadLevel fills this in; without it there is no level id to send.
  if (!CurrentCampaignProgress) {
    _log.Error("Player level is empty!!");
    return ReportLostResult();
  }
  // Capped before it is narrowed to 8 bits, or 256 deaths would be sent as 0.
  DeathCount = std::min<int>(DeathCount, UINT8_MAX);
  _upload.Send({.LevelId = CurrentCampaignProgress->LevelId,
                .Duration = static_cast<int16_t>(duration),
                .BananaCount = static_cast<uint8_t>(CollectedBananaCount),
                .DeathCount = static_cast<uint8_t>(DeathCount)},
               [this](const FinishCampaignLevelResponse* response) { OnResultReceived(response); });
}

void CampaignLevelController::OnResultReceived(const FinishCampaignLevelResponse* response) {
  // Reset whether or not the upload succeeded; the old count is still needed for the panel.
  const int bananas = std::exchange(CollectedBananaCount, 0);
  if (!response) return ReportLostResult();
  OpenVictoryPanel(MakeVictoryParams(*response, _upload.Before(), bananas));
}

void CampaignLevelController::ReportLostResult() {
  if (!Nav::Panel() || !Nav::Panel()->ActiveView()) return;
  GeneralInformationParams message(Localization::Translate("StageResult/NotSaved"),
                                   Localization::Translate("StageResult/NotSaved_Desc"));
  // The stage stays up until the message is closed, and only then gives way to the map.
  message.CloseCallback = Bind(this, [this](bool) {
    HideCurrentLevel();
    Nav::Panel()->ChangePanel(CampaignMapPanelParams(false));
  });
  Nav::Popup()->Register(std::move(message));
}

}  // namespace zubo
