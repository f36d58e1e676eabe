/*
 * Builds the purchase dialog once, hidden, and fills it anew for each product. `InitiatePurchase`
 * notes what is asked for and then calls `ShowDialog`; the buttons lead to `Buy` or `Cancel`,
 * which take up that note and hide the dialog.
 */
#include <fmt/format.h>

#include "engine/ui/ui.h"
#include "stand_ins/stand_in_dialog.h"
#include "stand_ins/store/store_stand_in.h"
#include "ui/kit/kit.h"
#include "ui_framework/navigation/navigation_layout.h"

namespace zubo {
namespace {

using namespace kit;

// Above every screen of the game, under the ads' placeholder.
constexpr int DialogOrder = CanvasOrder::Entrance + 90;
constexpr Vec2 CardSize{980, 600};

}  // namespace

void StoreStandIn::BuildDialog() {
  const StandInDialog dialog = AddStandInDialog(Host(), "StoreDialog", DialogOrder,
                                                "StandIns/Store/Title", CardSize, Hue::Blue, 28);
  Object& canvas = dialog.Canvas;
  ui::StackLayout& column = dialog.Column;
  AddIcon(column, "Picture", "ui/icon_crystal", 150);
  // The product and price labels are kept because their texts are set only when a purchase is
  // asked for.
  _productLabel = AddText(column, "Product", Inked(FontSize::Heading));
  _priceLabel = AddText(column, "Price", Outlined(FontSize::Heading, Palette::Gold));
  ui::StackLayout& row = ui::AddRow(column, "Buttons", 40);
  AddButton(row, "StoreCancelButton", "StandIns/Store/Cancel", Hue::Red)
      .Clicked.Subscribe(this, &StoreStandIn::Cancel);
  AddButton(row, "StoreBuyButton", "StandIns/Store/Buy", Hue::Green)
      .Clicked.Subscribe(this, &StoreStandIn::Buy);
  _dialog = canvas;
  canvas.SetActive(false);
}

void StoreStandIn::ShowDialog(const platform::StoreProduct& product) {
  _productLabel->SetText(product.LocalizedTitle);
  // The currency code comes first and the price has two decimals, so 4.99 follows the code and a
  // space, and 5 would read 5.00.
  _priceLabel->SetText(fmt::format("{} {:.2f}", product.IsoCurrencyCode, product.LocalizedPrice));
  _dialog->SetActive(true);
}

}  // namespace zubo
