/*
 * Builds the bar's objects under the canvas and hands the view those it changes later: the panel,
 * the count text, the bar's fill and the clock. Subscriptions and behaviour are left to the view's
 * other methods.
 */
#include "ui/kit/kit.h"
#include "ui/menus/banana_bar_view.h"

namespace zubo {

using namespace kit;

BananaBarView& BananaBarView::Build(Object& canvas) {
  return Object::Instantiate("BananaBar", &canvas, [](Object& object) -> auto& {
    ui::BoxOf(object).Place(Anchor::TopLeft, {0, 0}, {0, 0});
    auto& view = object.Add<BananaBarView>();
    // Starts off at HiddenX and inactive, the same state that HideBananaBar ends in, so that the
    // first ShowBananaBar has a place to slide from.
    ui::Box& panel = ui::AddBox(object, "Panel").Pin(Anchor::Center, {HiddenX, -98}, {300, 160});
    panel.Host().SetActive(false);
    view._panel = panel.Host();

    ui::Image& count = AddPlate(panel, "Bananas", Plate::Pill);
    count.Bounds().Place(Anchor::TopRight, {0, -8}, {262, 74});
    AddIcon(count, "Icon", "ui/icon_banana", 96).Bounds().Pin(Anchor::Left, {6, 2});
    view._bananaCountText =
        AddText(count, "BananaCount", Outlined(FontSize::Heading, Palette::Gold));
    view._bananaCountText->Bounds().Stretch({56, 4, 24, 4});

    const ProgressBar time = AddProgressBar(panel, "TimeBar", {262, 44});
    time.Bounds.Place(Anchor::BottomRight, {0, 14});
    view._timeBar = time.Fill;
    view._clock =
        AddIcon(time.Bounds, "Clock", "ui/icon_clock", 68).Bounds().Pin(Anchor::Left).Host();
    return view;
  });
}

}  // namespace zubo
