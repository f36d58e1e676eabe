// The store's crystal page: packs of crystals for real money, or, when the platform's store cannot
// sell, a panel that says so.
#pragma once

#include "foundation/log/qen_log.h"
#include "foundation/prelude.h"
#include "models/enums/store_enums.h"
#include "platform/store.h"

namespace engine::ui {
class Label;
}

namespace zubo {

// Stands in for a page's goods while real-money purchases are impossible.
class InAppNotAvailablePanelView : public Component {
 public:
  // Over the whole page, hidden.
  static InAppNotAvailablePanelView& Build(Object& page);

  // An empty text hides the description.
  void Initialize(std::string_view descriptionText);

  Handle<ui::Label> _descriptionText;
};

// One crystal pack.
class StoreCrystalItem : public Component {
 public:
  // Shown until the platform's store tells the price.
  static constexpr std::string_view PlaceholderCurrency = "TRY";
  static constexpr double PlaceholderPrice = 125.55;

  void Initialize();
  void OnClick();

  zubo::InAppProductType InAppProductType = InAppProductType::PileOfCrystals;
  Handle<ui::Label> ItemName;
  Handle<ui::Label> RewardText;
  Handle<ui::Label> PriceText;

 private:
  void OnCreate() override;
  void OnStoreProductsListReceived();

  QenLog _log{"StoreCrystalItem", DebugLevels::Debug};
};

class CrystalStorePanelView : public Component {
 public:
  void OnStoreProductsListReceiveFailed(platform::StoreInitFailure reason);
  void OnStoreProductReceived();

  std::vector<Handle<StoreCrystalItem>> Items;
  Handle<zubo::InAppNotAvailablePanelView> InAppNotAvailablePanelView;
  Handle<Object> InAppAvailableContainer;

 private:
  void OnCreate() override;
  void OnEnable() override;
};

// Real-money prices read as the store's currency code, a blank, and the price with two decimals.
std::string FormatRealMoneyPrice(std::string_view isoCurrencyCode, double price);

}  // namespace zubo
