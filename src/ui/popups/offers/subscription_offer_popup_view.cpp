/*
 * Runs the popup that sells the weekly subscription. The texts are set when the view is created,
 * while each Open records the showing, picks the button's caption and listens for successful
 * purchases. After a success the popup waits for the result overlay to be dismissed and then
 * closes itself. A tap on a web link replaces the popup with the page, and closing the page
 * registers the popup again.
 */
#include "ui/popups/offers/subscription_offer_popup_view.h"

#include "engine/storage/preferences.h"
#include "engine/text/localization.h"
#include "engine/ui/ui.h"
#include "foundation/motion/shake_and_scale.h"
#include "models/common/date_time_extensions.h"
#include "progression/offers/offer_controller.h"
#include "progression/purchases/in_app_controller.h"
#include "progression/purchases/purchase_result_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "ui/overlays/purchase_result_overlay_manager.h"
#include "ui/popups/offers/offer_texts.h"
#include "ui/popups/web/html_screen.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
void SubscriptionOfferPopupView::SetText() {
  // Fetched in one call, so the price on the card matches the one quoted in the legal text.
  const OfferTexts::SubscriptionTexts texts = OfferTexts::Subscription();
  _benefits->SetText(texts.Benefits);
  _priceText->SetText(texts.Price);
  _subscriptionInfoText->SetText(texts.Legal);
  _durationText->SetText(texts.Duration);
}

void SubscriptionOfferPopupView::Open(const PopupParams& params) {
  PopupView::Open(params);
  _log.Warning("Subscription offer is shown, storing the time of showing.");
  // Stores the server's time and not the device's, as text under the controller's key.
  engine::Preferences::SetString(
      OfferController::LastOfferShownDateKey,
      std::to_string(DateTimeExtensions::ToBinary(Client::ServerTimeNow())));
  const ZuBo& root = *ZuBo::Instance();
  // Cleared as soon as the popup opens, whether or not anything is bought.
  if (root.OfferController) root.OfferController->IsSubscriptionOfferPopupAvailableToShow = false;
  const bool hasBoughtBefore =
      root.InAppController && root.InAppController->CheckIfSubscriptionPurchaseIsTrial();
  _buyText->SetText(Localization::Translate(hasBoughtBefore ? "Items/Equipments/ButtonBuy"
                                                            : "Update 1.2/Subscription/TryFree"));
  _buyButtonShake->SetOnStartAction([] { ShakeStarted.Raise(); });
  _buyButtonShake->SetEnabled(true);

  // Drops handlers left from an earlier showing before new ones are added.
  _whileOpen.Renew();
  PurchaseResultController::InAppProductPurchaseSucceeded.Subscribe(
      &_whileOpen, [this](const InAppProduct&, bool) { OnPurchaseSucceeded(); });
  PurchaseResultController::StoreProductPurchaseSucceeded.Subscribe(
      &_whileOpen, [this](const StoreProduct&, bool) { OnPurchaseSucceeded(); });
}

void SubscriptionOfferPopupView::OnWebPageClicked(int32_t pageType) {
  // The callback is copied and then cleared from this popup, so that closing it to make way for
  // the page does not tell the caller that the offer is finished.
  std::function<void(bool)> callerCallback = CloseCallback;
  CleanCloseCallback();
  const auto type = static_cast<HTMLScreen::HTMLScreenType>(pageType);
  // Bound to Forever and without capturing this, because the work goes on after the popup has
  // closed. Once the page closes, new params carry the caller's callback back into the popup,
  // where it runs on the final close.
  Nav::Popup()->CloseAndDo(Bind(Forever, [type, callerCallback = std::move(callerCallback)] {
    HTMLScreen::OpenPage(type, NavigationType::Stack, [callerCallback] {
      SubscriptionOfferParams params;
      params.CloseCallback = callerCallback;
      Nav::Popup()->Register(std::move(params));
    });
  }));
}

void SubscriptionOfferPopupView::OnBuyButtonClicked() {
  // Without a controller the tap does nothing.
  if (const Handle<InAppController> store = ZuBo::Instance()->InAppController)
    store->BuyItem(InAppProductType::Weekly);
}

// A failed purchase leaves the popup open; a successful one closes it with its result.
void SubscriptionOfferPopupView::OnPurchaseSucceeded() {
  // The popup stays beneath the result until its overlay closes; only the shaking stops now.
  PurchaseResultOverlayManager::PurchaseSuccessOverlayClosed.Subscribe(
      &_untilResultCloses, [this] { OnPurchaseResultOverlayClosed(); });
  _buyButtonShake->SetEnabled(false);
}

void SubscriptionOfferPopupView::OnPurchaseResultOverlayClosed() {
  // Ends the wait, so a later overlay does not trigger this again.
  _untilResultCloses.Renew();
  // Closes only when this view is the active one, which leaves any popup that has taken its place
  // alone.
  if (Nav::Popup() && Nav::Popup()->ActiveView().Get() == this) Nav::Popup()->Close();
}

void SubscriptionOfferPopupView::Close() {
  // Ends the purchase subscriptions and any wait for a result, so neither can act on a popup that
  // is closing.
  _whileOpen.Renew();
  _untilResultCloses.Renew();
  PopupView::Close();
}

void SubscriptionOfferPopupView::OnClosed() {
  _buyButtonShake->SetEnabled(false);
  PopupView::OnClosed();
}

}  // namespace zubo
