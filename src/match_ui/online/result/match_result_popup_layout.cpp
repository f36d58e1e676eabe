#include "match_ui/online/result/match_result_leaderboard_item.h"
#include "match_ui/online/result/match_result_popup_view.h"
#include "ui/kit/kit.h"
#include "ui_framework/widgets/cell_scrollers.h"

namespace zubo {

using namespace kit;

MatchResultPopupView& MatchResultPopupView::Build(Object& parent) {
  auto& view = AddScreen<MatchResultPopupView>(parent, "MatchResultPopup");
  const PopupFrame frame = AddFrame(view, "MatchResult/Title", {1000, 760}, Hue::Gold);
  // Below the currencies, with a banner's room between.
  frame.Frame.Place(Anchor::Center, {0, -124});
  view._colorizedParts.push_back(frame.Ribbon.Image);
  // The frame, its leaves and its ribbon pop in with the popup to their own size, at which their
  // pages are drawn alone: drawn smaller meanwhile, they would have the driver keep those pages
  // with every coarser level for as long as the popup shows.
  for (ui::Image* image : frame.Frame.Host().FindAllInChildren<ui::Image>(Search::All)) {
    image->DrawsFinestLevel = true;
  }

  ui::Box& gained = ui::AddBox(frame.Body, "Gained").Dock(Edge::Top, 96, {0, 4, 0, 0});
  ui::StackLayout& line = ui::AddRow(gained, "Line", 14);
  line.Bounds().Pin(Anchor::Center);
  AddIcon(line, "Badge", "catalogue/icon_badge", 84);
  view._pvpScoreAmount = AddText(line, "GainedText", Outlined(64, Palette::Gold));
  view._pvpScoreAmount->Bounds().SetHeight(84);
  view._crown = AddIcon(gained, "Crown", "ui/icon_trophy", 84).Host();
  view._crown->Get<ui::Box>().Pin(Anchor::Right, {-40, 0});

  view._orderText = AddText(frame.Body, "OrderText", Inked(FontSize::Heading));
  view._orderText->Bounds().Dock(Edge::Top, 80, {0, 96, 0, 0});

  ui::Image& inset = AddPlate(frame.Body, "Inset", Plate::Stone);
  inset.Bounds().Stretch({0, 180, 0, 0});
  view._rowTemplate = MatchResultLeaderboardItem::Template();
  auto& list = ui::AddListView<RecyclableCellScroller>(inset, "Rows", ui::Axis::Y, 4);
  list.Bounds().Stretch({12, 14});
  view._scroller = list;
  return view;
}

}  // namespace zubo
