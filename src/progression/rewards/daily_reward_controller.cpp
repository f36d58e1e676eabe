/*
 * Decides, when the game reports itself ready, whether the daily reward popup is to be queued.
 * Readiness first closes the loading overlay, if there is one, and then leads to the check of the
 * last claim's time. From there the popup is queued at once or, in a first session, when the main
 * menu panel opens. A restart after authentication sets a flag that blocks one offer, and the next
 * check uses it up whatever its outcome.
 */
#include "progression/rewards/daily_reward_controller.h"

#include "app_services/assets_container.h"
#include "progression/account_conversion_controller.h"
#include "progression/ui_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "ui_framework/nav.h"
#include "ui_framework/navigation/loading_overlay.h"

namespace zubo {

void DailyRewardController::OnCreate() {
  _softCurrencySprite = AssetsContainer::SoftCurrencyIcon();
  _hardCurrencySprite = AssetsContainer::HardCurrencyIcon();
  _frogDeckSprite = AssetsContainer::GetCardIcon(CardPackId::Frog);
  _gorillaDeckSprite = AssetsContainer::GetCardIcon(CardPackId::Gorilla);
  _dragonDeckSprite = AssetsContainer::GetCardIcon(CardPackId::Dragon);
  ZuBo::GameReady.Subscribe(this, &DailyRewardController::OnGameReady);
  AccountConversionController::GameRestartedAfterAuthentication.Subscribe(
      this, [this] { _shouldBlockDailyAfterAuthentication = true; });
}

void DailyRewardController::OnGameReady() {
  const ZuBo* root = ZuBo::Instance();
  const Handle<LoadingOverlay> overlay = root && root->UiController
                                             ? root->UiController->InGameLoadingOverlayManager
                                             : Handle<LoadingOverlay>();
  if (!overlay) return CheckDailyReward();
  // The check runs as the overlay's close callback here, and directly when there is no overlay.
  overlay->Close(Bind(this, &DailyRewardController::CheckDailyReward));
}

void DailyRewardController::CheckDailyReward() {
  const TimeSpan sinceClaim = Client::ServerTime() - Client::AccountInfo.DailyRewardLastClaimedOn;
  // A full 24 hours must have passed by server time: 23 hours 59 minutes returns here, exactly 24
  // hours goes on.
  if (sinceClaim < TimeSpan(std::chrono::days(1))) {
    _shouldBlockDailyAfterAuthentication = false;
    return;
  }
  // Reads the flag and clears it in one step, so that only this check is blocked.
  if (std::exchange(_shouldBlockDailyAfterAuthentication, false)) {
    return _log.Info("Not after a restart that followed an account conversion", "OnGameReady");
  }
  const Handle<PopupManager> popups = Nav::Popup();
  if (!popups) return;
  // Nor while it is on show, which would bring it back once claimed.
  if (popups->ExistsInQueue(ContentType::DailyRewardPopup) ||
      popups->ActiveType() == ContentType::DailyRewardPopup) {
    return;
  }
  const ZuBo* root = ZuBo::Instance();
  if (root && root->IsFirstSession) {
    // The first stage comes first: the reward waits for the main menu.
    const Handle<PanelManager> panels = Nav::Panel();
    // Removing first keeps a single subscription when the check runs again before the main menu
    // has opened.
    panels->Opened.Unsubscribe(this, &DailyRewardController::OnPanelOpened);
    panels->Opened.Subscribe(this, &DailyRewardController::OnPanelOpened);
    return;
  }
  QueuePopup();
}

void DailyRewardController::OnPanelOpened(ContentType panel) {
  if (panel != ContentType::MainMenuPanel) return;
  Nav::Panel()->Opened.Unsubscribe(this, &DailyRewardController::OnPanelOpened);
  // Looked up again, since the popup may have been queued between the check and the opening of the
  // menu.
  if (!Nav::Popup()->ExistsInQueue(ContentType::DailyRewardPopup)) QueuePopup();
}

void DailyRewardController::QueuePopup() {
  Nav::Popup()->Register(ContentType::DailyRewardPopup, NavigationType::Stack);
}

}  // namespace zubo
