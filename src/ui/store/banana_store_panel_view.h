// The store's banana page: packs of bananas for crystals.
#pragma once

#include "foundation/log/qen_log.h"
#include "foundation/prelude.h"
#include "models/enums/store_enums.h"
#include "ui/store/store_buy_rule.h"

namespace engine::ui {
class Label;
}

namespace zubo {

// One banana pack.
class StoreBananaItem : public Component {
 public:
  void OnClick();

  StoreProductType BananaItemType = StoreProductType::StalkOfBananas;
  Handle<ui::Label> ItemName;
  Handle<ui::Label> RewardText;
  Handle<ui::Label> PriceText;

 private:
  void OnCreate() override;

  PendingStorePurchase _purchase;
  QenLog _log{"StoreBananaItem", DebugLevels::Debug};
};

class BananaStorePanelView : public Component {
 public:
  std::vector<Handle<StoreBananaItem>> Items;
};

}  // namespace zubo
