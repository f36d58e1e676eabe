/*
 * Shows either the crystal packs or a notice that buying is not available, depending on the state
 * of the in-app controller. The panel makes this choice in OnCreate. Each pack works separately:
 * it starts with a placeholder price and fills in the real one at once if the controller is
 * initialized, or else when the product list arrives.
 */
#include "ui/store/crystal_store_panel_view.h"

#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "progression/purchases/in_app_controller.h"
#include "progression/ui_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "ui/menus/zubo_mascot_view.h"
#include "ui/store/store_buy_rule.h"

namespace zubo {
namespace {

// Can be null, so callers test the result before using it.
const InAppController* Purchases() { return ZuBo::Instance()->InAppController.Get(); }

bool IsStoreInitialized() { return Purchases() && Purchases()->IsInitialized(); }

}  // namespace

// Two decimals whatever the currency: "USD" and 4.5 give "USD 4.50".
std::string FormatRealMoneyPrice(std::string_view isoCurrencyCode, double price) {
  return fmt::format("{} {:.2f}", isoCurrencyCode, price);
}

void InAppNotAvailablePanelView::Initialize(std::string_view descriptionText) {
  // An empty text hides the label, leaving the rest of the notice on show.
  _descriptionText->Host().SetActive(!descriptionText.empty());
  if (!descriptionText.empty()) _descriptionText->SetText(std::string(descriptionText));
}

void CrystalStorePanelView::OnCreate() {
  InAppNotAvailablePanelView->Host().SetActive(false);
  InAppAvailableContainer->SetActive(false);
  const InAppController* purchases = Purchases();
  if (purchases && purchases->IsInitialized()) {
    // Being initialized only means that the attempt is over; it may still have failed.
    if (purchases->InitializationFailed()) {
      OnStoreProductsListReceiveFailed(purchases->InitializationFailureReason());
    } else {
      OnStoreProductReceived();
    }
    return;
  }
  // A missing controller is treated as an unavailable store.
  const StoreInitFailure reason =
      purchases ? purchases->InitializationFailureReason() : StoreInitFailure::StoreUnavailable;
  Log::Info("InitializationFailedReason: {}", NameOf(reason));
  OnStoreProductsListReceiveFailed(reason);
}

void CrystalStorePanelView::OnEnable() {
  // The mascot is moved here only while the notice is showing.
  if (!InAppNotAvailablePanelView->Host().IsActiveSelf()) return;
  if (const auto& mascot = ZuBo::Instance()->UiController->ZuboMascotView) {
    mascot->ChangeParentTransform(ContentType::StorePopup, InAppNotAvailablePanelView->Host());
  }
}

void CrystalStorePanelView::OnStoreProductsListReceiveFailed(StoreInitFailure reason) {
  const bool isUnavailable = reason == StoreInitFailure::StoreUnavailable;
  // Only an unavailable store gets an explanation; other reasons pass an empty text.
  InAppNotAvailablePanelView->Initialize(
      isUnavailable ? Localization::Translate("PurchaseResult/CheckAccount_Android") : "");
  InAppNotAvailablePanelView->Host().SetActive(true);
  InAppAvailableContainer->SetActive(false);
}

void CrystalStorePanelView::OnStoreProductReceived() {
  InAppNotAvailablePanelView->Host().SetActive(false);
  InAppAvailableContainer->SetActive(true);
}

void StoreCrystalItem::OnCreate() {
  // Set first, so the label has a price while the list is awaited, and keeps it if the product is
  // not found.
  PriceText->SetText(FormatRealMoneyPrice(PlaceholderCurrency, PlaceholderPrice));
  if (IsStoreInitialized()) return Initialize();
  InAppController::StoreProductsListReceived.Subscribe(
      this, &StoreCrystalItem::OnStoreProductsListReceived);
}

void StoreCrystalItem::OnStoreProductsListReceived() {
  // The list is needed once, so later raises of the event are not listened to.
  InAppController::StoreProductsListReceived.Unsubscribe(
      this, &StoreCrystalItem::OnStoreProductsListReceived);
  Initialize();
}

void StoreCrystalItem::Initialize() {
  if (const InAppController* purchases = Purchases()) {
    if (const platform::StoreProduct* product = purchases->GetStoreProduct(InAppProductType)) {
      PriceText->SetText(FormatRealMoneyPrice(product->IsoCurrencyCode, product->LocalizedPrice));
    }
  }
  // Price and reward come from different sources, so either can be filled in without the other.
  if (const InAppProduct* offer = Client::AccountInfo.ActiveInAppOffers.Find(InAppProductType)) {
    RewardText->SetText(std::to_string(offer->Reward.Resource.Currency.Hard));
  }
}

void StoreCrystalItem::OnClick() {
  _log.Debug("Buying " + NameOf(InAppProductType));
  StoreBuyRule::Buy(InAppProductType);
}

}  // namespace zubo
