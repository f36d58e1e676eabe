/*
 * Hands a close callback from one popup to the next, and locks a popup's input for the length of a
 * rewarded video.
 */
#include "ui/popups/not_enough/not_enough_popup_view.h"

#include "app_services/ad_controller.h"
#include "engine/ui/group.h"
#include "ui_framework/nav.h"

namespace zubo {

void NotEnoughPopupView::TakeDetour(Request<PopupParams> detour, Request<PopupParams> comeBack) {
  comeBack->CloseCallback = CloseCallback;
  comeBack->PassCallbackToOpeningPopup = CarryCallback;
  // Once handed on, the callback must go from here, or Dismiss would run it before the detour has
  // ended.
  if (CarryCallback) CleanCloseCallback();
  detour->CloseCallback = [comeBack = std::move(comeBack)](bool isSuccess) {
    if (!isSuccess) return Nav::Popup()->Register(comeBack);
    if (comeBack->PassCallbackToOpeningPopup && comeBack->CloseCallback)
      comeBack->CloseCallback(true);
  };
  Nav::Popup()->Register(std::move(detour));
  Dismiss();
}

void NotEnoughPopupView::Dismiss() { Nav::Popup()->Close(ContentType); }

void NotEnoughPopupView::WatchVideo(AdReason reason) {
  AdController* ads = AdController::Instance();
  if (!ads) return;
  ui::Group& group = Host().GetOrAdd<ui::Group>();
  group.IsInteractable = false;
  // The handler needs its own subscription, which exists only after Subscribe returns; the shared
  // holder lets it be filled in afterwards.
  const auto subscription = std::make_shared<Subscription>();
  *subscription = AdController::RewardedVideoFinished.Subscribe(this, [this, subscription] {
    AdController::RewardedVideoFinished.Unsubscribe(*subscription);
    Host().GetOrAdd<ui::Group>().IsInteractable = true;
  });
  ads->ShowRewardedVideo(reason);
}

}  // namespace zubo
