/*
 * Builds the widget tree of the subscription popup in code: a purple frame with the benefits, a
 * price card on the right, the legal text and two web links below. Build stores the labels and the
 * buy button in the view's handles, which the view later fills and drives, and connects the clicks
 * to the view's own handlers.
 */
#include "foundation/motion/shake_and_scale.h"
#include "ui/kit/kit.h"
#include "ui/popups/offers/subscription_offer_popup_view.h"
#include "ui/popups/web/html_screen.h"
#include "ui/store/vip/subscription_store_panel_view.h"

namespace zubo {
namespace {

using namespace kit;

constexpr Vec2 FrameSize{1340, 720};
// Also sets how much room the benefits leave, so the card and the list change width together.
constexpr float SideWidth = 430;

}  // namespace

SubscriptionOfferPopupView& SubscriptionOfferPopupView::Build(Object& parent) {
  auto& view = AddScreen<SubscriptionOfferPopupView>(parent, "SubscriptionOfferPopup");
  const PopupFrame frame =
      AddPopupFrame(view, "StoreProducts/Subscription/Title", FrameSize, Hue::Purple);
  frame.Frame.SetAnchoredPosition({0, -100});

  // SideWidth + 30 covers the card, its 10 margin and a gap of 20. The 180 at the bottom is kept
  // free for the legal text and the links.
  view._benefits = AddSubscriptionBenefits(frame.Body.Host(), {10, 10, SideWidth + 30, 180}, 480);

  ui::Image& side = AddPlate(frame.Body, "Price", Plate::Card);
  side.Bounds().Dock(Edge::Right, SideWidth, {0, 10, 10, 180});
  ui::StackLayout& price = ui::AddColumn(side, "Column", 14, {16, 20, 16, 20});
  price.Bounds().Stretch();
  view._priceText = AddText(price, "PriceText", Outlined(FontSize::Title));
  view._durationText = AddText(price, "Duration", Inked(FontSize::Heading));
  // The caption starts empty because Open chooses it at each showing.
  PushButton& buy = AddButton(price, "BuyButton", "", Hue::Green, {380, 140});
  buy.Clicked.Subscribe(&view, &SubscriptionOfferPopupView::OnBuyButtonClicked);
  view._buyButton = buy;
  view._buyText = buy.Caption;
  view._buyButtonShake = buy.Host().Add<ShakeAndScale>();
  // Still until Open enables it.
  view._buyButtonShake->SetEnabled(false);

  view._subscriptionInfoText = AddText(frame.Body, "Legal", Inked(FontSize::Small));
  // Fits the free strip: 110 high above a margin of 66 makes 176 of the 180. The links, 58 high
  // and raised by 6, end at 64, just under the text.
  view._subscriptionInfoText->Bounds().Dock(Edge::Bottom, 110, {30, 0, 30, 66});
  ui::StackLayout& links = ui::AddRow(frame.Body, "Links", 40);
  links.Bounds().Pin(Anchor::Bottom, {0, 6}, {Fit, 58});
  using Type = HTMLScreen::HTMLScreenType;
  // The type is captured by value, since the loop variable is gone by the time a link is clicked.
  // It travels as an int32_t, and OnWebPageClicked casts it back.
  for (const auto& [name, term, type] :
       {std::tuple{"TermsOfUseButton", "WebPages/TermsOfUse", Type::TermsOfUse},
        std::tuple{"PrivacyPolicyButton", "WebPages/PrivacyPolicy", Type::PrivacyPolicy}}) {
    PushButton& link = AddBareButton(links, name, {300, 58});
    AddTerm(*link.Content, "Caption", term, Outlined(FontSize::Small, Palette::Blue))
        .Bounds()
        .Stretch();
    link.Clicked.Subscribe(&view,
                           [&view, type] { view.OnWebPageClicked(static_cast<int32_t>(type)); });
  }
  return view;
}

}  // namespace zubo
