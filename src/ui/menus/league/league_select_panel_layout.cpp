#include "ui/kit/backdrop.h"
#include "ui/kit/kit.h"
#include "ui/menus/league/league_cell_item.h"
#include "ui/menus/league/league_select_panel_view.h"
#include "ui/menus/league/league_select_tool_tip.h"
#include "ui_framework/widgets/pointer_event_tracker.h"

namespace zubo {
namespace {

using namespace kit;

// The background is wider than the screen by what the slow parallax moves it over the list, and
// its scenery, made for the widest screen, grows to match.
constexpr float ParallaxRoom = 340;
constexpr float WidestScreen = 2520;
constexpr int RewardPlaces = 4;

}  // namespace

LeagueSelectPanelView& LeagueSelectPanelView::Build(Object& parent) {
  auto& view = AddScreen<LeagueSelectPanelView>(parent, "LeagueSelectPanel");
  ui::Box& background = ui::AddBox(view, "Background");
  background.Stretch({0, 0, -ParallaxRoom, 0});
  AddMenuBackdrop(background, {0.85f, 0.85f, 0.85f, 1},
                  (WidestScreen + ParallaxRoom) / WidestScreen);
  view._backgroundRect = background;

  auto& list = ui::AddListView(view, "LeagueScroller", ui::Axis::X);
  list.Bounds().Stretch();
  // The last card can be centred too: the padding cell does the same at the start.
  list.Padding = {0, 0, CellSize, 0};
  // Each drag ends on a card, so the list does not coast.
  list.View().HasInertia = false;
  view._leagueScroller = list;
  view._scrollerPointerEventTracker = list.Host().Add<PointerEventTracker>();
  view._leagueHolderCellTemplate = LeagueColumnView::Template(CellSize);
  view._leaguePaddingItemTemplate = LeagueScrollerPadding::Template(CellSize);

  PushButton& close = AddRoundButton(view, "CloseButton", "ui/symbol_back", Hue::Red);
  close.Bounds().Place(Anchor::TopLeft, {28, -20});
  close.Clicked.Subscribe(&view, &LeagueSelectPanelView::OnClosePanelClicked);
  view._closeButton = close;

  view._leagueSelectToolTip = LeagueSelectToolTip::Build(view.Host(), RewardPlaces);
  return view;
}

}  // namespace zubo
