/*
 * Builds the buying controls that store pages share: a layered buy button, a quantity key with its
 * price, and the two combined into a full set. AddPackBuying puts a toggle group over one key per
 * quantity and gives each key a PackQuantityToggleItem, through which the page later sets product,
 * price and colour. The keys start without a product, so the page has to assign each item's Type
 * before a purchase can mean anything.
 */
#include "ui/store/store_widgets.h"

#include "ui/menus/complex_toggle_behaviour.h"
#include "ui/store/pack_quantity_toggle_item.h"
#include "ui_framework/widgets/complex_buy_button.h"
#include "ui_framework/widgets/qen_toggle_group.h"

namespace zubo::StoreWidgets {
namespace {

using namespace kit;

// The strip of the middle plate left visible below the upper one, which makes the key look raised.
constexpr float KeyDepth = 14;
constexpr float Rim = 7;
// The position in this list becomes the index that the ticket page adds to a league's first
// product, so the order must match that of the products.
constexpr std::array<int, 3> PackQuantities{5, 15, 30};

}  // namespace

// Layers three plates: the middle one fills the box, the upper one stops 14 short of its bottom,
// and the fill lies 2 * 7 = 14 inside the upper. ComplexBuyButton receives them all, so one
// ChangeColor call can recolour the button.
BuyButton AddBuyButton(ui::Parent parent, std::string_view name, Vec2 size) {
  ui::Box& box = ui::AddBox(parent, name).SetSize(size);
  Object& object = box.Host();
  ui::Image& middle = AddPlate(object, "MiddleBorder", Plate::White);
  middle.Bounds().Stretch();
  ui::Image& upper = AddPlate(object, "UpperBorder", Plate::White);
  upper.Bounds().Stretch({0, 0, 0, KeyDepth});
  ui::Image& fill = AddPlate(upper, "Fill", Plate::Plain);
  fill.Bounds().Stretch(2 * Rim);
  ui::Image& shine = AddPlate(fill, "Shine", Plate::Outline);
  shine.Bounds().Stretch();

  ui::StackLayout& content = ui::AddRow(upper, "Content", 10);
  content.Bounds().Pin(Anchor::Center, {0, 2}, {size.x - 40, size.y - KeyDepth - 20});
  content.SetAlignment(Anchor::Center);
  ui::Image& icon = AddIcon(content, "Icon", "ui/icon_crystal", size.y * 0.52f);
  ui::Label& caption = AddText(content, "Caption", Outlined(FontSize::Heading));
  // The caption gets what the icon leaves: for a 360 by 116 button the icon is about 60 wide and
  // the caption 360 - 60 - 70, about 230.
  caption.Bounds().SetSize({size.x - size.y * 0.52f - 70, size.y - KeyDepth - 30});

  auto& button = object.Add<ui::Button>();
  auto& looks = object.Add<ComplexBuyButton>();
  looks.UpperBorder = upper;
  looks.ButtonComponents = {Handle<ui::Graphic>(upper), Handle<ui::Graphic>(fill)};
  looks.BuyButtonUpperBorder = upper;
  looks.BuyButtonImage = shine;
  looks.BuyButtonMiddleBorder = middle;
  looks.BuyButtonFill = fill;
  looks.BuyButtonText = caption;
  looks.MainColor = Palette::Green;
  return {button, looks, caption, icon};
}

QuantityKey AddQuantityKey(ui::Parent parent, std::string_view name, int quantity, Vec2 size) {
  ComplexToggleBehaviour& key = ComplexToggleBehaviour::Build(parent.Get(), name, size);
  key.UpperText->SetText(fmt::format("x{}", quantity));
  key.UpperText->Bounds().Stretch({16, 4, size.x * 0.56f, 4});
  ui::StackLayout& price = ui::AddRow(key.UiElements, "Price", 4);
  price.Bounds().Stretch({size.x * 0.42f, 4, 14, 4});
  price.SetAlignment(Anchor::Right);
  AddIcon(price, "Icon", "ui/icon_crystal", 46);
  ui::Label& text = AddText(price, "Text", Outlined(FontSize::Body));
  // At a key width of 250 the price row is 250 - 105 - 14 = 131 wide. The text takes 145 - 70 =
  // 75, which with the icon's 46 and the gap of 4 makes 125.
  text.Bounds().SetSize({size.x * 0.58f - 70, 52});
  return {key, text};
}

PackBuying AddPackBuying(ui::Parent keys, ui::Parent column, Vec2 keySize, Vec2 buySize) {
  auto& group = keys.Get().Add<QenToggleGroup>();
  for (const int quantity : PackQuantities) {
    const QuantityKey key =
        AddQuantityKey(keys, fmt::format("Quantity{}", quantity), quantity, keySize);
    // Placed on the key's own object, where a page can find it again from the toggle that was
    // chosen.
    auto& item = key.Key.Host().Add<PackQuantityToggleItem>();
    item.PackQuantity = static_cast<uint8_t>(quantity);
    item.PriceText = key.Price;
    item._toggle = key.Key;
  }
  const BuyButton buy = AddBuyButton(column, "BuyButton", buySize);
  // The plain caption is emptied and the crystal hidden, so the translated term stretched over the
  // caption is all that shows; the prices stand on the quantity keys.
  buy.Caption.SetText("");
  buy.Icon.Host().SetActive(false);
  AddTerm(buy.Caption.Host(), "Buy", "Update 1.1/Offers/Buy", Outlined(FontSize::Title))
      .Bounds()
      .Stretch();
  return {group, buy};
}

}  // namespace zubo::StoreWidgets
