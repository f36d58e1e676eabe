/*
 * Picks one popup for a price, by the first currency in it that is not zero, and registers it with
 * the caller's callback before closing the popup that was open.
 */
#include "progression/not_enough_currency_controller.h"

#include "ui_framework/nav.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

// A price of 50 hard and 200 soft asks for the 50 hard alone; a price of nothing gives an empty
// request, and then no popup is registered.
Request<PopupParams> PopupFor(const Currency& price) {
  if (price.Hard != 0) return NotEnoughCrystalParams(price.Hard);
  if (price.Soft != 0) return NotEnoughBananaParams(price.Soft);
  if (price.Pvp > 0) return NotEnoughPvpParams(price.Pvp);
  return {};
}

}  // namespace

void NotEnoughCurrencyController::ShowNotEnoughPopup(
    const Currency& price, const std::function<void(bool)>& popupCloseCallback,
    bool closeCurrentPopup, bool passCallbackToOpeningPopup) {
  PopupManager& popups = *Nav::Popup();
  // Read first, so that it is never the new popup that is closed.
  const bool closesCurrent = closeCurrentPopup && popups.ActivePopupView();
  if (const Request<PopupParams> popup = PopupFor(price)) {
    popup->CloseCallback = popupCloseCallback;
    popup->PassCallbackToOpeningPopup = passCallbackToOpeningPopup;
    popups.Register(popup);
  }
  if (closesCurrent) popups.Close();
}

}  // namespace zubo
