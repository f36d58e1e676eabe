/*
 * Builds the two object trees behind a web page: the overlay canvas with its title bar, and the
 * popup that frames the page in the queue. Each Build fills the handles that the component's other
 * methods use without testing them.
 */
#include "engine/ui/label.h"
#include "ui/kit/kit.h"
#include "ui/popups/web/html_screen.h"
#include "ui/popups/web/html_screen_popup_view.h"
#include "ui_framework/navigation/navigation_layout.h"

namespace zubo {
namespace {

using namespace kit;

// Over the page, which lies over the popups as a web view does.
constexpr int BarOrder = CanvasOrder::CurrencyBar + 60;

}  // namespace

HTMLScreen& HTMLScreen::Build(Object& scene, WebViewFactory makeWebView) {
  Object& canvas = AddOverlayCanvas(scene, "HTMLScreen", BarOrder).Host();
  // Switched off before the component is added, because OnEnable uses CloseButton and TopBar,
  // which are filled only further down.
  canvas.SetActive(false);
  auto& screen = canvas.Add<HTMLScreen>();
  // Kept for later: CreateWebView calls the factory anew for each page.
  screen._makeWebView = std::move(makeWebView);

  ui::Box& view = ui::AddBox(canvas, "HTMLScreenView").Stretch();
  screen.HTMLScreenView = view;
  ui::Box& bar = ui::AddBox(view, "TopBar").Dock(Edge::Top, 120);
  screen.TopBar = bar;
  AddPlate(bar, "TopBarBackground", Plate::Wood).Bounds().Stretch({-20, -30, -20, 0});
  ui::StackLayout& line = ui::AddRow(bar, "Line", 20, {40, 0, 30, 0});
  line.Bounds().Stretch();
  AddIcon(line, "Icon", "menu/symbol_help", 80);
  screen.TopBarTitle = AddText(line, "Title", LeftAligned(Outlined(FontSize::Title)));
  screen.TopBarTitle->Bounds().SetHeight(100).SetGrow();
  screen.CloseButton = AddRoundButton(line, "CloseButton", "ui/symbol_close", Hue::Red, 100);
  // The bar stays hidden until CreateWebView has set its title and height.
  bar.Host().SetActive(false);
  return screen;
}

HtmlScreenPopupView& HtmlScreenPopupView::Build(Object& parent) {
  auto& view = AddScreen<HtmlScreenPopupView>(parent, "HtmlScreenPopup");
  // Under the page's bar, which has the close button that shows; this one serves the back key.
  PushButton& close = AddRoundButton(view, "CloseButton", "ui/symbol_close", Hue::Red, 100);
  close.Bounds().Place(Anchor::TopRight, {-30, -10});
  close.Clicked.Subscribe(&view, [&view] { view.CloseButtonClicked(); });
  view.PopupCloseButton = close;
  return view;
}

}  // namespace zubo
