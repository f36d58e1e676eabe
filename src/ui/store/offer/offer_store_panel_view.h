// The store's offer page: the offer with the highest level requirement as a large banner, the
// others as small cells, or a screen that says there are none.
#pragma once

#include "foundation/log/qen_log.h"
#include "foundation/prelude.h"
#include "models/catalogue/offer.h"
#include "platform/store.h"

namespace zubo {

class InAppNotAvailablePanelView;
class StoreOfferItem;

class OfferStorePanelView : public Component {
 public:
  static constexpr size_t SmallOfferCount = 6;

  // Raised each time the page is shown.
  static inline Event<> OfferStoreWindowOpened;
  // The offer controller follows it; this page never raises it.
  static inline Event<> OffersExpired;

  static void Build(Object& page);

  static int ActiveInAppOfferCount();
  static int ActiveStoreOfferCount();
  static int OfferCount() { return ActiveInAppOfferCount() + ActiveStoreOfferCount(); }

  void PopulateOfferPanel();
  std::optional<Offer> UpdateBannerOffer();
  StoreOfferItem& FindSuitableStoreOfferItem();
  void RemoveOfferItem(InAppProductType type);
  void RemoveOfferItem(StoreOfferItem& cell);
  void ToggleNoOfferAvailableScreen(bool on);
  void ForceRebuild();
  void OnStoreProductsListReceiveFailed(platform::StoreInitFailure reason);
  void OnStoreProductReceived();

  Handle<zubo::InAppNotAvailablePanelView> InAppNotAvailablePanelView;
  Handle<Object> InAppAvailableContainer;
  Handle<Object> SmallOffersParent;
  Handle<Object> NoOfferAvailableScreen;
  Handle<Object> ScrollerView;
  Handle<StoreOfferItem> BannerOfferItem;
  std::vector<Handle<StoreOfferItem>> _storeOfferItemList;

 private:
  void OnCreate() override;
  void OnEnable() override;

  void Repopulate();
  void OnInAppProductPurchaseSucceeded(const InAppProduct& product, bool claimInstantly);
  void OnOfferExpired(const Offer& offer);

  bool _isInitialized = false;
  bool _isPopulated = false;
  QenLog _log{"OfferStorePanelView", DebugLevels::Debug};
};

}  // namespace zubo
