/*
 * Builds the two overlays that stand in for real ads: a purple card with a kind label, a countdown
 * and a close button, and a stone banner along the bottom edge. Both methods only create objects
 * and keep the parts that change later in members. The card ends up inactive and must be activated
 * to be seen, while the banner is left as it was built.
 */
#include "stand_ins/ads/ad_mediation_stand_in.h"
#include "stand_ins/stand_in_dialog.h"
#include "ui/kit/kit.h"
#include "ui_framework/navigation/navigation_layout.h"

namespace zubo {
namespace {

using namespace kit;

// Above every screen of the game, the entrance's included.
constexpr int PlaceholderOrder = CanvasOrder::Entrance + 100;
constexpr Vec2 CardSize{1100, 620};
constexpr Vec2 BannerSize{1200, 110};

}  // namespace

void AdMediationStandIn::BuildPlaceholder() {
  const StandInDialog dialog =
      AddStandInDialog(Host(), "AdPlaceholder", PlaceholderOrder, "StandIns/Ads/Advertisement",
                       CardSize, Hue::Purple, 24);
  Object& canvas = dialog.Canvas;
  const PopupFrame& frame = dialog.Frame;
  ui::StackLayout& column = dialog.Column;
  _kindLabel = AddTerm(column, "Kind", "StandIns/Ads/Interstitial", Inked(FontSize::Heading));
  AddIcon(column, "Picture", "ui/icon_video", 180);
  _countdown = AddText(column, "Countdown", Outlined(FontSize::Huge, Palette::Gold));

  PushButton& close = AddRoundButton(frame.Frame, "CloseButton", "ui/symbol_close", Hue::Red, 112);
  // Out beyond the corner, clear of the frame's bolt.
  close.Bounds().Place(Anchor::TopRight, {96, 70});
  close.Clicked.Subscribe(this, &AdMediationStandIn::OnCloseClicked);
  _closeButton = close;
  _placeholder = canvas;
  // Hidden only after every part is in place; `_placeholder` is the handle that shows the whole
  // card again.
  canvas.SetActive(false);
}

void AdMediationStandIn::BuildBanner() {
  // One order below the card, so a full ad covers the banner when both are present.
  Object& canvas = AddOverlayCanvas(Host(), "AdBanner", PlaceholderOrder - 1).Host();
  ui::Image& plate = AddPlate(canvas, "Banner", Plate::Stone, BannerSize);
  plate.Bounds().Place(Anchor::Bottom, {0, 0});
  AddTerm(plate, "Title", "StandIns/Ads/Advertisement", Outlined(FontSize::Small))
      .Bounds()
      .Stretch();
  _banner = canvas;
}

}  // namespace zubo
