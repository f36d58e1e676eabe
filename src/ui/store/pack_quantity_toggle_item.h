// One pack-size key of the store's card-pack and ticket pages: how many it buys, and its price in
// crystals as the account's active products give it.
#pragma once

#include "foundation/prelude.h"
#include "models/enums/spell_enums.h"
#include "models/enums/store_enums.h"

namespace engine::ui {
class Label;
}

namespace zubo {

class ComplexToggleBehaviour;

class PackQuantityToggleItem : public Component {
 public:
  // The key's colour for a quality of card pack; other values keep it as it is.
  static std::optional<Color> ColorOf(CardPackId pack);

  // A product that the account is not offered keeps its old price.
  void ShowPriceFromServer();
  void OnQualityChanged(CardPackId pack);

  StoreProductType Type{};
  uint8_t PackQuantity = 5;
  Handle<ui::Label> PriceText;
  Handle<ComplexToggleBehaviour> _toggle;

 private:
  void OnEnable() override;
};

}  // namespace zubo
