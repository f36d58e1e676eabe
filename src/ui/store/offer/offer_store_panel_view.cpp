/*
 * Decides what the offer page shows and keeps its cells in step with the account's active offers.
 * The first showing asks the InAppController whether the store can sell and picks the goods or the
 * not-available panel. New offers, a login, expired countdowns and purchases other than
 * subscriptions then lead to a refill, which frees the small cells, gives one offer to the banner
 * and spreads the others over free cells. _isPopulated turns repeated fills into no-ops, so a
 * change of offers has to go through Repopulate or clear the flag first.
 */
#include "ui/store/offer/offer_store_panel_view.h"

#include "engine/text/localization.h"
#include "engine/ui/ui.h"
#include "progression/offers/offer_controller.h"
#include "progression/purchases/in_app_controller.h"
#include "progression/purchases/purchase_result_controller.h"
#include "progression/ui_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui/menus/zubo_mascot_view.h"
#include "ui/store/crystal_store_panel_view.h"
#include "ui/store/offer/store_offer_item.h"
#include "ui_framework/widgets/layout_helper.h"

namespace zubo {
namespace {

// Counts only entries marked IsOffer, the same test the fill loops use: three products of which
// one is an offer give 1.
template <class Map>
int CountOffers(const Map& products) {
  int count = 0;
  for (const auto& [type, product] : products) count += product.IsOffer ? 1 : 0;
  return count;
}

}  // namespace

int OfferStorePanelView::ActiveInAppOfferCount() {
  return CountOffers(Client::AccountInfo.ActiveInAppOffers);
}

int OfferStorePanelView::ActiveStoreOfferCount() {
  return CountOffers(Client::AccountInfo.ActiveStoreOffers);
}

void OfferStorePanelView::OnCreate() {
  PurchaseResultController::StoreProductPurchaseSucceeded.Subscribe(
      this, [this](const StoreProduct&, bool) { Repopulate(); });
  PurchaseResultController::InAppProductPurchaseSucceeded.Subscribe(
      this, &OfferStorePanelView::OnInAppProductPurchaseSucceeded);
  GameClient::InAppOffersActivated.Subscribe(
      this, [this](const std::vector<InAppProduct>&) { Repopulate(); });
  GameClient::StoreOffersActivated.Subscribe(
      this, [this](const std::vector<StoreProduct>&) { Repopulate(); });
  GameClient::Authenticated.Subscribe(this, [this](bool success) {
    if (success) Repopulate();
  });
  StoreOfferItem::OfferExpired.Subscribe(this, &OfferStorePanelView::OnOfferExpired);
}

void OfferStorePanelView::OnEnable() {
  OfferStoreWindowOpened.Raise();
  // The store's state is read on the first showing only. Later showings keep whichever panel is
  // active, renew its text if it is the not-available one, and fill the goods if they are not
  // filled yet.
  if (!_isInitialized) {
    _isInitialized = true;
    InAppNotAvailablePanelView->Host().SetActive(false);
    InAppAvailableContainer->SetActive(false);
    const Handle<InAppController> purchases = ZuBo::Instance()->InAppController;
    if (purchases && purchases->IsInitialized()) {
      if (purchases->InitializationFailed()) {
        OnStoreProductsListReceiveFailed(purchases->InitializationFailureReason());
      } else {
        OnStoreProductReceived();
      }
    } else {
      // A controller that is missing or not yet initialized is handled as a failure; without one
      // the reason is StoreUnavailable.
      const StoreInitFailure reason =
          purchases ? purchases->InitializationFailureReason() : StoreInitFailure::StoreUnavailable;
      _log.Debug("InitializationFailedReason: " + NameOf(reason));
      OnStoreProductsListReceiveFailed(reason);
    }
    if (const Handle<OfferController> offers = ZuBo::Instance()->OfferController)
      offers->RecentlyAddedOffers.clear();
  } else {
    if (InAppNotAvailablePanelView->Host().IsActiveSelf()) {
      if (const auto& mascot = ZuBo::Instance()->UiController->ZuboMascotView)
        mascot->ChangeParentTransform(ContentType::StorePopup, InAppNotAvailablePanelView->Host());
      InAppNotAvailablePanelView->Initialize(
          Localization::Translate("PurchaseResult/CheckAccount_Default"));
    }
    PopulateOfferPanel();
  }
  ForceRebuild();
}

void OfferStorePanelView::OnStoreProductsListReceiveFailed(StoreInitFailure reason) {
  const bool isUnavailable = reason == StoreInitFailure::StoreUnavailable;
  InAppNotAvailablePanelView->Initialize(
      isUnavailable ? Localization::Translate("PurchaseResult/CheckAccount_Android") : "");
  InAppNotAvailablePanelView->Host().SetActive(true);
  InAppAvailableContainer->SetActive(false);
}

void OfferStorePanelView::OnStoreProductReceived() {
  InAppNotAvailablePanelView->Host().SetActive(false);
  InAppAvailableContainer->SetActive(true);
  _isPopulated = false;
  PopulateOfferPanel();
}

void OfferStorePanelView::Repopulate() {
  _isPopulated = false;
  PopulateOfferPanel();
}

void OfferStorePanelView::PopulateOfferPanel() {
  // This test comes before the one on _isPopulated, so a page that was filled and has since run
  // out of offers still switches to the no-offers screen.
  if (OfferCount() == 0) {
    _log.Error("ActiveInAppOffer count is 0, Showing noOfferAvailableScreen");
    return ToggleNoOfferAvailableScreen(true);
  }
  if (_isPopulated) return;
  ToggleNoOfferAvailableScreen(false);
  _isPopulated = true;
  // The cells are freed first because FindSuitableStoreOfferItem looks for inactive ones. The
  // unsigned index is tested before it is lowered, so with six cells the body sees 5 down to 0.
  for (size_t i = _storeOfferItemList.size(); i-- > 0;) _storeOfferItemList[i]->Disable();
  const std::optional<Offer> banner = UpdateBannerOffer();
  // At most one of these pointers is set, and it points into banner, which outlives the loops. It
  // keeps the banner's offer out of the small cells: of three in-app offers with one on the
  // banner, two go to small cells.
  const auto* bannerInApp = banner ? std::get_if<InAppProduct>(&*banner) : nullptr;
  const auto* bannerStore = banner ? std::get_if<StoreProduct>(&*banner) : nullptr;
  if (ActiveInAppOfferCount() != 0) {
    for (const auto& [type, product] : Client::AccountInfo.ActiveInAppOffers) {
      if (!product.IsOffer || (bannerInApp && bannerInApp->InAppProductType == type)) continue;
      FindSuitableStoreOfferItem().Initialize(type, false);
    }
  } else {
    _log.Debug("Active InAppOffers count is 0, skipping populating ActiveInAppOffers");
  }
  if (ActiveStoreOfferCount() != 0) {
    for (const auto& [type, product] : Client::AccountInfo.ActiveStoreOffers) {
      if (!product.IsOffer || (bannerStore && bannerStore->StoreProductType == type)) continue;
      FindSuitableStoreOfferItem().Initialize(type, false);
    }
  } else {
    _log.Debug("Active StoreOffers count is 0, skipping populating ActiveStoreOffers");
  }
  ForceRebuild();
}

std::optional<Offer> OfferStorePanelView::UpdateBannerOffer() {
  const Handle<OfferController> offers = ZuBo::Instance()->OfferController;
  const std::optional<Offer> last = offers ? offers->LastAddedProduct() : std::nullopt;
  if (!last) {
    _log.Error("Last added product is null");
    return std::nullopt;
  }
  BannerOfferItem->Disable();
  if (const auto* inApp = std::get_if<InAppProduct>(&*last)) {
    BannerOfferItem->Initialize(inApp->InAppProductType, true);
  } else {
    BannerOfferItem->Initialize(std::get<StoreProduct>(*last).StoreProductType, true);
  }
  return last;
}

// With every cell in use, the last one is filled again.
StoreOfferItem& OfferStorePanelView::FindSuitableStoreOfferItem() {
  // An Initialize that fails leaves its cell inactive, so the next offer is given that same cell
  // and no gap appears.
  for (size_t i = 0; i < _storeOfferItemList.size(); ++i) {
    if (!_storeOfferItemList[i]->Host().IsActiveSelf()) {
      _log.Info(fmt::format("Offer item found at index: {}", i));
      return *_storeOfferItemList[i];
    }
  }
  _log.Error("Can not find store offer item");
  return *_storeOfferItemList.at(SmallOfferCount - 1);
}

void OfferStorePanelView::RemoveOfferItem(InAppProductType type) {
  // Disable resets a cell's type, so a freed cell cannot match a real type here.
  for (const auto& cell : _storeOfferItemList) {
    if (cell->InAppProductType == type) return RemoveOfferItem(*cell);
  }
  _log.Error("Cannot remove iap offer item.");
}

void OfferStorePanelView::RemoveOfferItem(StoreOfferItem& cell) {
  for (const auto& item : _storeOfferItemList) {
    if (item.Get() != &cell) continue;
    _log.Debug("StoreOfferItem found in item list. Disabling...");
    item->Disable();
  }
  // The count comes from the account and not from the cells, so freeing a cell does not by itself
  // bring up the no-offers screen.
  if (OfferCount() == 0) {
    _log.Debug("All offers removed. Showing 'No Offer Available' screen. ");
    ToggleNoOfferAvailableScreen(true);
  }
  ForceRebuild();
}

void OfferStorePanelView::ToggleNoOfferAvailableScreen(bool on) {
  NoOfferAvailableScreen->SetActive(on);
  ScrollerView->SetActive(!on);
}

void OfferStorePanelView::ForceRebuild() {
  // Two steps up from the banner is the scroller, which holds both the banner's slot and the grid,
  // so one rebuild covers both. Without such a parent nothing happens.
  const Object* parent = BannerOfferItem->Host().Parent();
  if (parent && parent->Parent())
    LayoutHelper::ForceRebuildLayoutImmediate(Handle(*parent->Parent()), true);
}

void OfferStorePanelView::OnInAppProductPurchaseSucceeded(const InAppProduct& product,
                                                          bool /*claimInstantly*/) {
  // A subscription only frees the RemoveAds cell; the other small cells keep their offers and
  // countdowns.
  if (product.IsAutoRenewableSubscription()) return RemoveOfferItem(InAppProductType::RemoveAds);
  Repopulate();
}

void OfferStorePanelView::OnOfferExpired(const Offer& /*offer*/) {
  Repopulate();
  LayoutHelper::ForceRebuildLayoutImmediate(SmallOffersParent, true);
}

}  // namespace zubo
