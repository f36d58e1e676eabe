/*
 * Builds the rating card once and leaves it hidden for `LaunchReviewFlow` to show. A cover
 * stretched over the whole canvas holds both the dimming and the centred frame, so hiding the
 * canvas hides them together. The two buttons lead to `NotNow` and `Rate`, which close the card.
 */
#include "engine/ui/ui.h"
#include "stand_ins/analytics/review_stand_in.h"
#include "ui/kit/kit.h"
#include "ui_framework/navigation/navigation_layout.h"

namespace zubo {
namespace {

using namespace kit;

// Above every screen of the game, as the platform's own card is.
constexpr int DialogOrder = CanvasOrder::Entrance + 85;
constexpr Vec2 CardSize{900, 560};
constexpr Color Dim = Color::Hex(0x1b1226);
constexpr int StarCount = 5;

}  // namespace

void ReviewStandIn::BuildDialog() {
  Object& canvas = AddOverlayCanvas(Host(), "ReviewDialog", DialogOrder).Host();
  ui::Box& cover = ui::AddBlocker(canvas, "Cover");
  cover.Stretch();
  ui::AddFill(cover, "Dim", Dim.WithAlpha(0.7f)).Bounds().Stretch();

  const PopupFrame frame = AddFrame(cover, "StandIns/Review/Title", CardSize, Hue::Green);
  frame.Frame.Place(Anchor::Center);
  ui::StackLayout& column = ui::AddColumn(frame.Body, "Column", 24);
  column.Bounds().Stretch();
  AddTerm(column, "Question", "StandIns/Review/Question", Inked(FontSize::Heading));
  AddTerm(column, "Prompt", "StandIns/Review/Prompt", Inked(FontSize::Body));
  ui::StackLayout& stars = ui::AddRow(column, "Stars", 18);
  // The stars, `Star0` to `Star4`, are plain icons with no handler; a rating is given by the
  // button below.
  for (int star = 0; star < StarCount; ++star) {
    AddIcon(stars, fmt::format("Star{}", star), "ui/icon_star", 96);
  }
  ui::StackLayout& row = ui::AddRow(column, "Buttons", 40);
  AddButton(row, "ReviewNotNowButton", "StandIns/Review/NotNow", Hue::Red)
      .Clicked.Subscribe(this, &ReviewStandIn::NotNow);
  AddButton(row, "ReviewRateButton", "StandIns/Review/Rate", Hue::Green)
      .Clicked.Subscribe(this, &ReviewStandIn::Rate);
  // `_dialog` holds the whole canvas, so `IsShowing` can tell from its active state whether the
  // card is open.
  _dialog = canvas;
  canvas.SetActive(false);
}

}  // namespace zubo
