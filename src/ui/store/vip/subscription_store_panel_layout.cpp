/*
 * Builds the object tree of the VIP page and wires it to its view. Build adds the view component
 * first, then fills one container with the benefits plate, the price card, the legal text and the
 * links, and sets the view's handles as it goes. The price, duration, benefits and legal labels
 * get no words here; the view's SetText gives them theirs. The view's OnCreate follows these
 * handles unchecked, so Build must have set them before it runs.
 */
#include "engine/ui/ui.h"
#include "foundation/motion/shake_and_scale.h"
#include "ui/kit/kit.h"
#include "ui/store/crystal_store_panel_view.h"
#include "ui/store/vip/subscription_store_panel_view.h"

namespace zubo {
namespace {

using namespace kit;

// The price card takes its width from this and the benefits plate its right margin, 440 + 34 =
// 474. With the card's own margin of 14, that leaves 20 between the two.
constexpr float SideWidth = 440;
constexpr float LegalHeight = 130;
constexpr float LinksHeight = 50;

}  // namespace

ui::Label& AddSubscriptionBenefits(Object& parent, ui::Insets margins, float textWidth) {
  ui::Image& club = AddPlate(parent, "Benefits", Plate::Inset);
  club.Bounds().Stretch(margins);
  // Padding of 24 on both sides, the gap of 20 and the crown's 170 take 238 of the plate's width.
  ui::StackLayout& benefits = ui::AddRow(club, "Row", 20, {24, 10, 24, 10});
  benefits.Bounds().Stretch();
  benefits.SetAlignment(Anchor::Center);
  AddIcon(benefits, "Crown", "ui/icon_crown", 170);
  ui::Label& text = AddText(benefits, "Text", LeftAligned(Inked(FontSize::Heading)));
  text.Bounds().SetSize({textWidth, 300});
  return text;
}

void SubscriptionStorePanelView::Build(Object& page) {
  auto& view = page.Add<SubscriptionStorePanelView>();
  ui::Box& available = ui::AddBox(page, "InAppAvailableContainer").Stretch();
  view.InAppAvailableContainer = available.Host();
  view._layouter = available.Host();

  view.Benefits =
      AddSubscriptionBenefits(available.Host(), {14, 8, SideWidth + 34, LegalHeight + 10}, 500);

  ui::Image& side = AddPlate(available, "Price", Plate::Card);
  side.Bounds().Dock(Edge::Right, SideWidth, {0, 8, 14, LegalHeight + 10});
  ui::StackLayout& price = ui::AddColumn(side, "Column", 8, {16, 12, 16, 20});
  price.Bounds().Stretch();
  price.SetAlignment(Anchor::Center);
  AddTerm(price, "Title", "StoreProducts/Subscription/Title",
          Outlined(FontSize::Heading, Palette::Gold))
      .Bounds()
      .SetSize({400, 54});
  view.PriceText = AddText(price, "PriceText", Outlined(FontSize::Title));
  view.PriceText->Bounds().SetSize({400, 70});
  view.DurationText = AddText(price, "Duration", Inked(FontSize::Body));
  view.DurationText->Bounds().SetSize({400, 46});
  PushButton& buy = AddButton(price, "BuyButton", "", Hue::Green, {360, 120});
  buy.Clicked.Subscribe(&view, &SubscriptionStorePanelView::OnClick);
  view._buyButton = buy;
  view.BuyText = buy.Caption;
  // Starts disabled; the view's OnEnable switches it on once the start action is set.
  view._buyButtonShake = buy.Host().Add<ShakeAndScale>();
  view._buyButtonShake->SetEnabled(false);

  view._subscriptionInfoText = AddText(available, "Legal", Inked(FontSize::Small, Palette::Faded));
  view._subscriptionInfoText->Bounds().Dock(Edge::Bottom, LegalHeight - LinksHeight,
                                            {30, 0, 30, LinksHeight + 6});
  ui::StackLayout& links = ui::AddRow(available, "Links", 40);
  links.Bounds().Pin(Anchor::Bottom, {0, 4}, {Fit, LinksHeight});
  // Both tuples must deduce to the same type, so a further handler needs the same signature.
  for (const auto& [name, term, onClick] :
       {std::tuple{"TermsOfUseButton", "WebPages/TermsOfUse",
                   &SubscriptionStorePanelView::OnTermsOfUseClicked},
        std::tuple{"PrivacyPolicyButton", "WebPages/PrivacyPolicy",
                   &SubscriptionStorePanelView::OnPrivacyPolicyClicked}}) {
    PushButton& link = AddBareButton(links, name, {300, LinksHeight});
    AddTerm(*link.Content, "Caption", term, Outlined(FontSize::Small, Palette::Blue))
        .Bounds()
        .Stretch();
    link.Clicked.Subscribe(&view, onClick);
  }

  // A sibling of the container, not its child, so that hiding one can leave the other showing.
  view.InAppNotAvailablePanelView = InAppNotAvailablePanelView::Build(page);
}

}  // namespace zubo
