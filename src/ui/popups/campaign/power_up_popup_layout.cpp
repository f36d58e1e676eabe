/*
 * Builds the power-up offer: a levitating picture on a stand, with description, price and use
 * button beside it. Texts and pictures start empty, because the view fills them on each opening
 * through the handles kept here.
 */
#include "foundation/motion/levitate.h"
#include "ui/kit/kit.h"
#include "ui/popups/campaign/power_up_popup_view.h"

namespace zubo {

using namespace kit;

PowerUpPopupView& PowerUpPopupView::Build(Object& parent) {
  auto& view = AddScreen<PowerUpPopupView>(parent, "PowerUpPopup");
  const PopupFrame frame = AddPopupFrame(view, "", {1120, 640}, Hue::Wood);
  // Below the currencies, with a banner's room between.
  frame.Frame.SetAnchoredPosition({0, -90});
  view._powerUpName = frame.Ribbon.Title;

  ui::Image& stand = AddPlate(frame.Body, "Stand", Plate::Stone, {420, 460});
  stand.Bounds().Place(Anchor::Left, {10, -10});
  AddRays(stand, 420);
  view._powerUpImage = AddIcon(stand, "Picture", {}, 280);
  view._powerUpImage->Host().Add<Levitate>(12, 1);

  ui::StackLayout& column = ui::AddColumn(frame.Body, "Offer", 12);
  // The 456 on the left clears the stand, which ends at 10 + 420 = 430.
  column.Bounds().Stretch({456, 30, 16, 14});
  view._powerUpText = AddText(column, "Description", Inked(FontSize::Body));
  view._powerUpText->Bounds().Stretch();
  const Amount price = AddAmount(column, "Price", {}, FontSize::Title);
  view._currencyIcon = price.Icon;
  view._powerUpPrice = price.Text;
  PushButton& use = AddButton(column, "UseButton", "", Hue::Green, {400, 132});
  use.Clicked.Subscribe(&view, &PowerUpPopupView::OnPowerupUseButtonClick);
  // The caption is kept because it differs between a free trial and a purchase.
  view._buyText = use.Caption;
  return view;
}

}  // namespace zubo
