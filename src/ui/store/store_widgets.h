// The pieces that several pages of the store are built of.
#pragma once

#include "ui/kit/kit.h"

namespace zubo {

class ComplexBuyButton;
class ComplexToggleBehaviour;
class QenToggleGroup;

namespace StoreWidgets {

struct BuyButton {
  ui::Button& Button;
  ComplexBuyButton& Looks;
  ui::Label& Caption;
  ui::Image& Icon;
};
// A raised key in the tones of one colour, which the page sets, with a crystal before its caption.
BuyButton AddBuyButton(ui::Parent parent, std::string_view name, Vec2 size);

struct QuantityKey {
  ComplexToggleBehaviour& Key;
  ui::Label& Price;
};
// A key that reads "x5" over its price in crystals.
QuantityKey AddQuantityKey(ui::Parent parent, std::string_view name, int quantity, Vec2 size);

struct PackBuying {
  QenToggleGroup& Quantities;
  BuyButton Buy;
};
// Keys for 5, 15 and 30 packs in `keys`, one chosen at a time, and after them in `column` the
// "Buy" key for the chosen one.
PackBuying AddPackBuying(ui::Parent keys, ui::Parent column, Vec2 keySize, Vec2 buySize);

// The same, handed to a page that keeps them as `_packQuantityToggleGroup`, `_buyButton` and
// `_buyButtonComponent`, with `onBuy` called on a click of the "Buy" key.
template <typename View>
void AddPackBuying(View& view, void (View::*onBuy)(), ui::Parent keys, ui::Parent column,
                   Vec2 keySize, Vec2 buySize) {
  const PackBuying buying = AddPackBuying(keys, column, keySize, buySize);
  view._packQuantityToggleGroup = buying.Quantities;
  buying.Buy.Button.Clicked.Subscribe(&view, onBuy);
  view._buyButton = buying.Buy.Looks;
  view._buyButtonComponent = buying.Buy.Button;
}

}  // namespace StoreWidgets
}  // namespace zubo
