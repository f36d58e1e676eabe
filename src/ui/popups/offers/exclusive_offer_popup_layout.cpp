/*
 * Builds the offer popup from a picture on the left and a column with timer, prices and buy button
 * beside it, and stores handles to the parts in the view. Order matters for the stars, which are
 * pinned before their positions are recorded.
 */
#include "foundation/motion/shake_and_scale.h"
#include "ui/kit/kit.h"
#include "ui/popups/offers/exclusive_offer_popup_view.h"

namespace zubo {
namespace {

using namespace kit;

constexpr Vec2 FrameSize{1300, 700};
constexpr Vec2 PictureSize{500, 500};
// Where the stars come to rest, about the picture's centre.
constexpr std::array<Vec2, 6> StarHomes{
    {{-300, 230}, {290, 250}, {-320, -120}, {310, -150}, {-120, 320}, {150, -300}}};

}  // namespace

ExclusiveOfferPopupView& ExclusiveOfferPopupView::Build(Object& parent) {
  auto& view = AddScreen<ExclusiveOfferPopupView>(parent, "ExclusiveOfferPopup");
  const PopupFrame frame = AddPopupFrame(view, "", FrameSize, Hue::Blue);
  // Below the currencies.
  frame.Frame.SetAnchoredPosition({0, -100});
  view._offerNameText = frame.Ribbon.Title;
  view._componentsThatWillBeAffectedFromColorChange.emplace_back(frame.Ribbon.Image);

  ui::Box& stage = ui::AddBox(frame.Body, "Picture");
  stage.Dock(Edge::Left, PictureSize.x, {20, 10, 0, 10});
  ui::Image& glow = AddPlate(stage, "Glow", Plate::Plain);
  glow.Bounds().Stretch();
  view._componentsThatWillBeAffectedFromColorChange.emplace_back(glow);
  AddRays(stage, 560, Palette::Cream).Bounds().Pin(Anchor::Center);
  for (size_t i = 0; i < StarHomes.size(); ++i) {
    ui::Image& star = AddIcon(stage, fmt::format("Star{}", i + 1), "ui/icon_star", 70);
    // Pulled in to 0.7 of the listed homes: {-300, 230} becomes {-210, 161}.
    star.Bounds().Pin(Anchor::Center, StarHomes[i] * 0.7f);
    view._bigStars.emplace_back(star.Host());
    // Read after Pin, so that it holds the pinned place in local coordinates. Entry i belongs to
    // star i of _bigStars, so both lists must grow together.
    view._starHomes.push_back(star.Host().LocalPosition());
  }
  view._offerImage = AddIcon(stage, "OfferImage", "", 440);
  view._offerImage->Bounds().Pin(Anchor::Center);
  // Shares the stage's centre with the offer image; _loadingField covers clock and caption as one
  // object.
  ui::StackLayout& loading = ui::AddColumn(stage, "Loading", 12);
  loading.Bounds().Pin(Anchor::Center);
  AddIcon(loading, "Clock", "ui/icon_clock", 120);
  AddTerm(loading, "Caption", "Update 1.1/Offers/Loading", Outlined(FontSize::Body));
  view._loadingField = loading.Host();

  ui::Image& badge = AddPlate(stage, "Discount", Plate::Plain, {200, 150});
  badge.Bounds().Pin(Anchor::TopRight, {-20, -20});
  // Set on the plate, so the text inside turns with it.
  badge.Host().SetLocalRotation(-12);
  view._discountParent = badge.Host();
  view._discountFillImage = badge;
  view._discountText = AddText(badge, "Text", Outlined(FontSize::Heading));
  view._discountText->Bounds().Stretch();

  ui::StackLayout& column = ui::AddColumn(frame.Body, "Content", 26);
  // Starts 40 to the right of the picture's width: 500 + 40 = 540.
  column.Bounds().Stretch({PictureSize.x + 40, 20, 20, 20});
  ui::StackLayout& timer =
      ui::AddRow(AddPlate(column, "Timer", Plate::Pill), "Row", 12, {24, 8, 30, 8});
  AddIcon(timer, "Clock", "ui/icon_clock", 64);
  view._offerTimerText = AddText(timer, "Text", Outlined(FontSize::Heading));
  view._timerParent = timer.Host();

  ui::StackLayout& price = ui::AddRow(column, "Price", 16);
  view._oldPriceText = AddText(price, "OldPrice", Inked(FontSize::Heading));
  // Where the frame is narrow, as at 4:3, a price gets smaller rather than broken in two.
  view._oldPriceText->ShrinkToOneLine();
  ui::Image& strike = AddPlate(*view._oldPriceText, "Strike", Plate::Plain, {10, 8});
  // Runs across the full width at half height. The negative insets make it reach 6 past each end
  // and give it a thickness of 4 + 4 = 8.
  strike.Bounds().Span({0, 0.5f}, {1, 0.5f}, {-6, -4, -6, -4});
  ui::Box& oldPrice = view._oldPriceText->Bounds();
  strike.SetTint(Palette::Red);
  // The strike is a child of this box, so the handle covers the price and its line together.
  view._oldPrice = oldPrice.Host();
  view._arrowIcon = AddIcon(price, "Arrow", "ui/symbol_next", 56).Host();
  view._priceIcon = AddIcon(price, "Icon", "ui/icon_crystal", 80);
  view._priceText = AddText(price, "Text", Outlined(FontSize::Huge));
  view._priceText->ShrinkToOneLine();

  PushButton& buy = AddButton(column, "BuyButton", "Update 1.1/Offers/Buy", Hue::Green, {400, 140});
  buy.Clicked.Subscribe(&view, &ExclusiveOfferPopupView::OnBuyButtonClicked);
  view._buyButton = buy;
  view._buyButtonShake = buy.Host().Add<ShakeAndScale>();
  // The button stays still until the component is enabled through the view's handle.
  view._buyButtonShake->SetEnabled(false);
  return view;
}

}  // namespace zubo
