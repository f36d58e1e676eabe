/*
 * Creates the widgets of the web page once, while the component is being created. One frame holds
 * three alternatives: the scrolling column for the page's text, a loading notice and a failure
 * notice. This code only lays them out and stores handles; the loading code later fills the
 * column, switches between the three and fits the frame to the insets.
 */
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack_layout.h"
#include "stand_ins/web_view/web_view_stand_in.h"
#include "ui/kit/kit.h"
#include "ui_framework/navigation/navigation_layout.h"

namespace zubo {
namespace {

using namespace kit;

// Over the popups, as a web view lies over the game, and under the banners and the loading cover.
constexpr int PageOrder = CanvasOrder::CurrencyBar + 50;

}  // namespace

void WebViewStandIn::Build() {
  Object& canvas = AddOverlayCanvas(Host(), "WebViewPage", PageOrder).Host();
  ui::Box& frame = ui::AddBlocker(canvas, "Page");
  _frame = frame;
  AddPlate(frame, "Paper", Plate::Field).Bounds().Stretch();

  ui::ScrollView& scroll = ui::AddScrollView(frame, "PageScroll");
  scroll.Bounds().Stretch({60, 30, 60, 30});
  ui::StackLayout& column = scroll.Content().Host().Add<ui::StackLayout>();
  column.SetDirection(ui::Axis::Y);
  column.SetSpacing(22);
  column.SetFillsAcross(true);
  column.SetPadding({0, 20, 0, 40});
  _scroll = scroll;
  _column = column;

  ui::StackLayout& spinner = ui::AddColumn(frame, "Loading", 20);
  spinner.Bounds().Pin(Anchor::Center, {0, 0}, {700, Fit});
  AddIcon(spinner, "Icon", "ui/icon_clock", 140);
  _spinnerText = AddText(spinner, "Text", Inked(FontSize::Heading));
  _spinnerText->Bounds().SetSize({700, 70});
  // Only the active flag of this notice is switched later, so the host object is kept rather than
  // its layout.
  _spinner = spinner.Host();

  ui::StackLayout& failure = ui::AddColumn(frame, "PageUnavailable", 20);
  failure.Bounds().Pin(Anchor::Center, {0, 0}, {1000, Fit});
  AddIcon(failure, "Icon", "ui/icon_warning", 150);
  AddTerm(failure, "Title", "StandIns/WebView/Unavailable", Inked(FontSize::Title))
      .Bounds()
      .SetSize({1000, 90});
  AddTerm(failure, "Description", "StandIns/WebView/Unavailable_Desc",
          Inked(FontSize::Body, Palette::Faded))
      .Bounds()
      .SetSize({1000, 120});
  _failure = failure.Host();

  _canvas = canvas;
  // All of it starts hidden. The canvas follows Show and Hide, while the notices follow Load and
  // its outcome, so a page can load before it is shown.
  spinner.Host().SetActive(false);
  failure.Host().SetActive(false);
  canvas.SetActive(false);
}

}  // namespace zubo
