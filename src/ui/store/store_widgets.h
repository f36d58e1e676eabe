// The pieces that several pages of the store are built of.
#pragma once

#include "ui/kit/kit.h"

namespace zubo {

class ComplexBuyButton;
class ComplexToggleBehaviour;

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

}  // namespace StoreWidgets
}  // namespace zubo
