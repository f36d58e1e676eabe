// The five popups share one look: a picture on the left, and a column of words and offers beside
// it.
#include "ui/kit/kit.h"
#include "ui/menus/zubo_mascot_view.h"
#include "ui/popups/not_enough/not_enough_banana_popup_view.h"
#include "ui/popups/not_enough/not_enough_crystal_popup_view.h"
#include "ui/popups/not_enough/not_enough_energy_popup_view.h"
#include "ui/popups/not_enough/not_enough_pvp_popup_view.h"
#include "ui/popups/not_enough/not_enough_stars_popup_view.h"

namespace zubo {
namespace {

using namespace kit;

constexpr Vec2 FrameSize{1280, 640};
constexpr float PictureWidth = 440;
// Two offers and the 16 between them take 2 * 320 + 16 = 656 in width, against 1280 - 440 - 30 =
// 810 beside the picture before the frame's own margins.
constexpr Vec2 OfferSize{320, 250};

// References into the popup's object tree; a Sheet is only used while a Build runs.
struct Sheet {
  ui::Box& Picture;
  ui::StackLayout& Column;
};

// The subject becomes part of the title's term: "Banana" looks up NotEnoughPopups/Banana/Title, so
// a new subject needs a term of that form.
Sheet AddSheet(PopupView& popup, std::string_view subject, Hue hue) {
  const PopupFrame frame =
      AddPopupFrame(popup, fmt::format("NotEnoughPopups/{}/Title", subject), FrameSize, hue);
  // Below the currencies, with a banner's room between.
  frame.Frame.SetAnchoredPosition({0, -110});
  ui::Image& picture = AddPlate(frame.Body, "Picture", Plate::Inset);
  picture.Bounds().Dock(Edge::Left, PictureWidth, {10, 16, 0, 8});
  ui::StackLayout& column = ui::AddColumn(frame.Body, "Content", 18);
  // Leaves 30 between picture and column: the column begins 440 + 30 = 470 from the left.
  column.Bounds().Stretch({PictureWidth + 30, 10, 6, 4});
  return {picture.Bounds(), column};
}

// Puts the mascot into the picture and returns just the column, since the callers add nothing more
// to the picture.
ui::StackLayout& AddMascotSheet(PopupView& popup, ContentType key, std::string_view subject,
                                Hue hue) {
  const Sheet sheet = AddSheet(popup, subject, hue);
  AddMascotStand(sheet.Picture.Host(), key, {.ZuboScale = 0.88f}).Pin(Anchor::Bottom, {6, 40});
  return sheet.Column;
}

// Only the figure's label is returned: the caption stays as built, while the view writes the
// figure once it opens.
ui::Label& AddFigure(Parent column, std::string_view captionTerm, std::string_view icon) {
  AddTerm(column, "Caption", captionTerm, Inked(FontSize::Heading));
  return AddAmount(column, "Figure", icon, FontSize::Huge).Text;
}

// The two parts of a card that callers still fill in or subscribe to.
struct Offer {
  Amount Goods;
  PushButton& Button;
};

Offer AddOffer(Parent row, const std::string& name, std::string_view goodsIcon,
               std::string_view priceIcon, Hue hue) {
  ui::Image& card = AddPlate(row, name, Plate::Card, OfferSize);
  const Amount goods = AddAmount(card, "Goods", goodsIcon);
  goods.Bounds.Pin(Anchor::Top, {0, -62});
  goods.Text.SetStyle(Inked(FontSize::Heading));
  // Callers settle the caption: the video gets a term, and the other offers a price that the view
  // writes on opening.
  PushButton& button = AddButton(card, name + "Button", "", hue, {280, 112}, priceIcon);
  button.Bounds().Place(Anchor::Bottom, {0, 20});
  return {goods, button};
}

// A rewarded video for the reason, with the popup locked until it has finished.
Offer AddVideoOffer(NotEnoughPopupView& view, Parent row, std::string_view goodsIcon,
                    AdReason reason) {
  const Offer offer = AddOffer(row, "WatchAd", goodsIcon, "ui/icon_video", Hue::Blue);
  offer.Button.Caption->SetTerm("NotEnoughPopups/Watch");
  // WatchVideo has to stay public for this free function. The reason is captured by value because
  // the parameter is gone by the time of a click.
  offer.Button.Clicked.Subscribe(&view, [&view, reason] { view.WatchVideo(reason); });
  return offer;
}

void AddAdvice(Parent column, std::string_view term) {
  AddTerm(column, "Advice", term).Bounds().SetSize({600, 120});
}

}  // namespace

// As a static member it may fill the view's private handles. The labels for amounts get their
// numbers only in ShowOffers.
NotEnoughBananaPopupView& NotEnoughBananaPopupView::Build(Object& parent) {
  auto& view = AddScreen<NotEnoughBananaPopupView>(parent, "NotEnoughBananaPopup");
  auto& column = AddMascotSheet(view, ContentType::NotEnoughBananaPopup, "Banana", Hue::Gold);
  view._message = AddFigure(column, "NotEnoughPopups/Missing", "ui/icon_banana");

  ui::StackLayout& offers = ui::AddRow(column, "Offers", 16);
  view._rewardAmountText =
      AddVideoOffer(view, offers, "ui/icon_banana", AdReason::Banana).Goods.Text;
  const Offer exchange =
      AddOffer(offers, "Exchange", "ui/icon_banana", "ui/icon_crystal", Hue::Green);
  // The exchange covers the whole shortfall, so the goods need a fixed term, and only the price in
  // the button's caption changes.
  exchange.Goods.Text.SetTerm("NotEnoughPopups/Banana/All");
  exchange.Button.Clicked.Subscribe(&view, &NotEnoughBananaPopupView::OnBuyWithCrystalButtonClick);
  view._buyWithCrystalButton = exchange.Button;
  view._buyingCrystalAmountText = exchange.Button.Caption;
  return view;
}

NotEnoughCrystalPopupView& NotEnoughCrystalPopupView::Build(Object& parent) {
  auto& view = AddScreen<NotEnoughCrystalPopupView>(parent, "NotEnoughCrystalsPopup");
  auto& column = AddMascotSheet(view, ContentType::NotEnoughCrystalsPopup, "Crystal", Hue::Purple);
  view._neededText = AddFigure(column, "NotEnoughPopups/Missing", "ui/icon_crystal");
  AddAdvice(column, "NotEnoughPopups/Crystal/Description");
  // Open locks this button when no store popup is defined, so the handle is kept.
  view._buyButton =
      AddButton(column, "BuyButton", "NotEnoughPopups/Crystal/Buy", Hue::Green, {440, 122});
  view._buyButton->Clicked.Subscribe(&view, &NotEnoughCrystalPopupView::OnBuyButtonClick);
  return view;
}

NotEnoughPvpPopupView& NotEnoughPvpPopupView::Build(Object& parent) {
  auto& view = AddScreen<NotEnoughPvpPopupView>(parent, "NotEnoughPvpPopup");
  auto& column = AddMascotSheet(view, ContentType::NotEnoughPvpPopup, "Pvp", Hue::Red);
  view._neededAmountText = AddFigure(column, "NotEnoughPopups/Missing", "catalogue/icon_badge");
  AddAdvice(column, "NotEnoughPopups/Pvp/Description");
  return view;
}

NotEnoughEnergyPopupView& NotEnoughEnergyPopupView::Build(Object& parent) {
  auto& view = AddScreen<NotEnoughEnergyPopupView>(parent, "NotEnoughEnergyPopup");
  auto& column = AddMascotSheet(view, ContentType::NotEnoughEnergyPopup, "Energy", Hue::Blue);
  view._energyTimerText = AddFigure(column, "NotEnoughPopups/Energy/Next", "ui/icon_clock");

  ui::StackLayout& offers = ui::AddRow(column, "Offers", 16);
  const Offer video = AddVideoOffer(view, offers, "ui/icon_energy", AdReason::Energy);
  video.Goods.Text.SetTerm("NotEnoughPopups/Energy/Some");
  view._watchAdButton = video.Button;
  // The crystal icon only holds the place: on each Open, ShowRefillPrice sets that of a stored
  // refill, crystals or bananas.
  const Offer refill = AddOffer(offers, "Refill", "ui/icon_energy", "ui/icon_crystal", Hue::Green);
  refill.Goods.Text.SetTerm("NotEnoughPopups/Energy/Full");
  refill.Button.Clicked.Subscribe(&view, &NotEnoughEnergyPopupView::OnRefillClicked);
  view._refillButton = refill.Button;
  view._priceText = refill.Button.Caption;
  view._priceImage = refill.Button.Icon;
  return view;
}

NotEnoughStarsPopupView& NotEnoughStarsPopupView::Build(Object& parent) {
  auto& view = AddScreen<NotEnoughStarsPopupView>(parent, "NotEnoughStarsPopup");
  // Takes the plain sheet, since the picture here is a padlocked star on rays and not the mascot.
  const Sheet sheet = AddSheet(view, "Stars", Hue::Gold);
  AddRays(sheet.Picture, PictureWidth, Palette::Cream);
  AddIcon(sheet.Picture, "Star", "ui/icon_star", 280);
  AddIcon(sheet.Picture, "Padlock", "ui/icon_lock", 140).Bounds().Pin(Anchor::Center, {90, -100});
  view._description = AddText(sheet.Column, "Description", Inked(FontSize::Heading));
  view._description->Bounds().SetSize({620, 320});
  // Dismiss is protected; it can be called here because Build belongs to the derived class and
  // view has that type.
  AddButton(sheet.Column, "ResumeButton", "NotEnoughPopups/Stars/Resume")
      .Clicked.Subscribe(&view, [&view] { view.Dismiss(); });
  return view;
}

}  // namespace zubo
