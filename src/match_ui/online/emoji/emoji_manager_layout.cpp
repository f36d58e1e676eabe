#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "match_ui/online/emoji/emoji_manager.h"
#include "match_ui/online/emoji/emoji_row_cell_view.h"
#include "ui/kit/kit.h"
#include "ui_framework/widgets/pointer_event_tracker.h"

namespace zubo {
namespace {

using namespace kit;

// The panel lies in the talk area, below the characters, and shows a row and a half, so that the
// grid is seen to go on. It is no wider than the grid needs, which leaves the next slot's caption
// free on a narrow screen.
constexpr float PanelPadding = 12;
constexpr float SliderWidth = 32;
constexpr float CloseDiameter = 72;
constexpr float BubbleDiameter = 124;
constexpr float GridWidth = 4 * 71.5f + 3 * 12 + 8;

ui::Slider& AddUprightSlider(Parent parent) {
  auto& slider = ui::Add<ui::Slider>(parent, "Slider");
  ui::Image& track = AddPlate(slider, "Track", Plate::Pill);
  track.Bounds().Stretch({6, 0});
  track.BorderScale = 0.5f;
  ui::Box& rail = ui::AddBox(slider, "Rail").Stretch({0, 22});
  ui::Image& knob = ui::AddImage(rail, "Knob", "ui/knob");
  knob.Bounds().SetSize({SliderWidth + 8, SliderWidth + 8});
  slider.SetParts(nullptr, knob.Bounds());
  // The grid's top is the slider's least value.
  slider.SetDirection(Edge::Bottom);
  return slider;
}

}  // namespace

EmojiManager& EmojiManager::Build(ui::Box& talkArea) {
  auto& board = talkArea.Host().Add<EmojiManager>();
  board._rowTemplate = EmojiRowCellView::Template(board._numberOfCellsPerRow, RowHeight);

  PushButton& bubble =
      AddRoundButton(talkArea, "TalkBubble", "ui/icon_talk", Hue::Gold, BubbleDiameter);
  bubble.Bounds().Place(Anchor::BottomLeft, {0, 0});
  bubble.Clicked.Subscribe(&board, &EmojiManager::OnTalkBubbleClicked);
  board._talkBubble = bubble.Bounds();

  // The close button stands where the bubble was.
  const float width = GridWidth + SliderWidth + CloseDiameter + 4 * PanelPadding;
  ui::Image& panel = AddPlate(talkArea, "TalkPanel", Plate::Wood);
  panel.Bounds().Dock(Edge::Left, width);
  board._talkPanel = panel.Bounds();
  PushButton& close =
      AddRoundButton(panel, "CloseButton", "ui/symbol_close", Hue::Red, CloseDiameter);
  close.Bounds().Place(Anchor::Left, {PanelPadding, 0});
  close.Clicked.Subscribe(&board, &EmojiManager::OnEmotionBoardClosed);

  ui::Image& inset = AddPlate(panel, "Inset", Plate::Stone);
  inset.Bounds().Dock(Edge::Left, GridWidth,
                      {2 * PanelPadding + CloseDiameter, PanelPadding, 0, PanelPadding});
  auto& grid = ui::AddListView(inset, "EmojiGrid", ui::Axis::Y);
  grid.Bounds().Stretch(4);
  board._emojiScroller = grid;
  board._scrollRect = grid.View();
  board._contentArea = grid.Host().Add<PointerEventTracker>();
  // A drag that begins on an emotion presses that emotion, not the grid, and still moves it.
  grid.View().DragBegan.Subscribe(&board, &EmojiManager::OnContentPointerDown);

  ui::Slider& slider = AddUprightSlider(panel);
  slider.Bounds().Dock(Edge::Right, SliderWidth, {0, PanelPadding, PanelPadding, PanelPadding});
  board._slider = slider;
  board._sliderArea = slider.Host().Add<PointerEventTracker>();

  board._pointerBlocker = ui::AddBlocker(talkArea, "PointerBlocker").Host();
  return board;
}

}  // namespace zubo
