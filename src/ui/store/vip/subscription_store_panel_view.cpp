/*
 * Chooses between the VIP page's two panels and keeps the selling one up to date. OnCreate asks
 * the purchase controller for its state and ends in Initialize or
 * OnStoreProductsListReceiveFailed, which set the panels' visibility in opposite ways. OnEnable
 * relies on that choice, then renews the texts, the button's caption and the shake.
 */
#include "ui/store/vip/subscription_store_panel_view.h"

#include "engine/text/localization.h"
#include "engine/ui/ui.h"
#include "foundation/motion/shake_and_scale.h"
#include "progression/purchases/in_app_controller.h"
#include "progression/purchases/purchase_result_controller.h"
#include "progression/ui_controller.h"
#include "race/zubo.h"
#include "ui/menus/zubo_mascot_view.h"
#include "ui/popups/offers/offer_texts.h"
#include "ui/popups/web/html_screen.h"
#include "ui/store/crystal_store_panel_view.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/popup_params.h"
#include "ui_framework/widgets/layout_helper.h"

namespace zubo {

void SubscriptionStorePanelView::OnCreate() {
  // Both panels start hidden, and each path below shows one of them.
  InAppNotAvailablePanelView->Host().SetActive(false);
  InAppAvailableContainer->SetActive(false);
  const Handle<InAppController> purchases = ZuBo::Instance()->InAppController;
  const bool isInitialized = purchases && purchases->IsInitialized();
  _log.Debug(fmt::format("IsInitialized: {}", isInitialized));
  if (isInitialized) {
    _log.Warning(fmt::format("InitializationFailed: {}", purchases->InitializationFailed()));
    // Being initialized is not enough to sell: the failure flag must be clear too.
    if (!purchases->InitializationFailed()) return Initialize();
    return OnStoreProductsListReceiveFailed(purchases->InitializationFailureReason());
  }
  // A missing controller counts as an unavailable store, so it takes the same path as a reported
  // failure.
  const StoreInitFailure reason =
      purchases ? purchases->InitializationFailureReason() : StoreInitFailure::StoreUnavailable;
  _log.Warning("InitializationFailedReason: " + NameOf(reason));
  OnStoreProductsListReceiveFailed(reason);
}

void SubscriptionStorePanelView::Initialize() {
  InAppNotAvailablePanelView->Host().SetActive(false);
  InAppAvailableContainer->SetActive(true);
  SetText();
}

void SubscriptionStorePanelView::OnStoreProductsListReceiveFailed(StoreInitFailure reason) {
  const bool isUnavailable = reason == StoreInitFailure::StoreUnavailable;
  InAppNotAvailablePanelView->Initialize(
      isUnavailable ? Localization::Translate("PurchaseResult/CheckAccount_Android") : "");
  InAppNotAvailablePanelView->Host().SetActive(true);
  InAppAvailableContainer->SetActive(false);
}

void SubscriptionStorePanelView::OnEnable() {
  // Tied to the enabled state, hence subscribed anew at each enabling. The handler ignores its
  // arguments: a successful purchase of whichever product ends the shake.
  PurchaseResultController::InAppProductPurchaseSucceeded.Subscribe(
      WhileEnabled(this),
      [this](const InAppProduct&, bool) { _buyButtonShake->SetEnabled(false); });
  // The mascot moves only to the panel that says nothing can be sold.
  if (InAppNotAvailablePanelView->Host().IsActiveSelf()) {
    if (const auto& mascot = ZuBo::Instance()->UiController->ZuboMascotView) {
      mascot->ChangeParentTransform(ContentType::StorePopup, InAppNotAvailablePanelView->Host());
    }
  }
  const Handle<InAppController> purchases = ZuBo::Instance()->InAppController;
  const bool hasBoughtBefore = purchases && purchases->CheckIfSubscriptionPurchaseIsTrial();
  BuyText->SetText(Localization::Translate(hasBoughtBefore ? "Items/Equipments/ButtonBuy"
                                                           : "Update 1.2/Subscription/TryFree"));
  SetText();
  PlayBuyButtonAnimation();
  // Comes after the caption and the texts are set, so that the layout is measured with the new
  // words.
  LayoutHelper::ForceRebuildLayoutImmediate(_layouter, true);
}

void SubscriptionStorePanelView::OnDisable() {
  if (_buyButtonShake) _buyButtonShake->SetEnabled(false);
}

// Runs from Initialize and again from OnEnable, even when the selling panel is hidden; its labels
// exist either way.
void SubscriptionStorePanelView::SetText() {
  const OfferTexts::SubscriptionTexts texts = OfferTexts::Subscription();
  Benefits->SetText(texts.Benefits);
  PriceText->SetText(texts.Price);
  _subscriptionInfoText->SetText(texts.Legal);
  DurationText->SetText(texts.Duration);
}

void SubscriptionStorePanelView::PlayBuyButtonAnimation() {
  // Set before enabling, so that the first shake raises the event too. The event is static, so
  // listeners need no view.
  _buyButtonShake->SetOnStartAction([] { ShakeStarted.Raise(); });
  _buyButtonShake->SetEnabled(true);
}

void SubscriptionStorePanelView::OnClick() {
  // Without a controller the click does nothing.
  if (const Handle<InAppController> purchases = ZuBo::Instance()->InAppController)
    purchases->BuyItem(InAppProductType::Weekly);
}

void SubscriptionStorePanelView::OnTermsOfUseClicked() {
  ShowWebPageInsteadOfStore(static_cast<int32_t>(HTMLScreen::HTMLScreenType::TermsOfUse));
}

void SubscriptionStorePanelView::OnPrivacyPolicyClicked() {
  ShowWebPageInsteadOfStore(static_cast<int32_t>(HTMLScreen::HTMLScreenType::PrivacyPolicy));
}

void SubscriptionStorePanelView::ShowWebPageInsteadOfStore(int32_t pageType) {
  const auto type = static_cast<HTMLScreen::HTMLScreenType>(pageType);
  // The callback is bound to Forever and captures only the page type, so it does not depend on
  // this view outliving the store popup. The inner one runs later still and captures nothing.
  Nav::Popup()->CloseAndDo(Bind(Forever, [type] {
    HTMLScreen::OpenPage(type, NavigationType::Queue, [] {
      Nav::Popup()->Register(
          StorePopupParams(StoreTab::Vip, LeagueId::Amateur, NavigationType::Queue));
    });
  }));
}

}  // namespace zubo
