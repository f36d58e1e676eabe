#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "match_ui/online/emoji/emoji_manager.h"
#include "match_ui/online/emoji/emoji_row_cell_view.h"
#include "ui/kit/kit.h"
#include "ui_framework/widgets/pointer_event_tracker.h"

namespace zubo {
namespace {

using namespace kit;

// Two and a half rows show, so that the grid looks as long as it is.
constexpr Vec2 GridSize{340, EmojiManager::RowHeight * 2.5f};
constexpr float PanelPadding = 18;
constexpr float SliderWidth = 36;
constexpr float BubbleDiameter = 124;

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

  PushButton& bubble = AddRoundButton(talkArea, "TalkBubble", "ui/icon_talk", Hue::Gold,
                                      BubbleDiameter);
  bubble.Bounds().Place(Anchor::BottomLeft, {0, 0});
  bubble.Clicked.Subscribe(&board, &EmojiManager::OnTalkBubbleClicked);
  board._talkBubble = bubble.Bounds();

  const Vec2 panelSize{GridSize.x + SliderWidth + 3 * PanelPadding,
                       GridSize.y + 2 * PanelPadding};
  ui::Image& panel = AddPlate(talkArea, "TalkPanel", Plate::Wood, panelSize);
  panel.Bounds().Place(Anchor::BottomLeft, {0, 0});
  board._talkPanel = panel.Bounds();

  ui::Image& inset = AddPlate(panel, "Inset", Plate::Stone);
  inset.Bounds().Place(Anchor::Left, {PanelPadding - 6, 0}, GridSize + Vec2(12, 12));
  auto& grid = ui::AddListView(inset, "EmojiGrid", ui::Axis::Y);
  grid.Bounds().Stretch(6);
  board._emojiScroller = grid;
  board._scrollRect = grid.View();
  board._contentArea = grid.Host().Add<PointerEventTracker>();
  // A drag that begins on an emotion presses that emotion, not the grid, and still moves it.
  grid.View().DragBegan.Subscribe(&board, &EmojiManager::OnContentPointerDown);

  ui::Slider& slider = AddUprightSlider(panel);
  slider.Bounds().Place(Anchor::Right, {-PanelPadding, 0}, {SliderWidth, GridSize.y});
  board._slider = slider;
  board._sliderArea = slider.Host().Add<PointerEventTracker>();

  PushButton& close = AddRoundButton(panel, "CloseButton", "ui/symbol_close", Hue::Red, 70);
  close.Bounds().Place(Anchor::TopRight, {28, 28});
  close.Clicked.Subscribe(&board, &EmojiManager::OnEmotionBoardClosed);

  board._pointerBlocker = ui::AddBlocker(talkArea, "PointerBlocker").Host();
  return board;
}

}  // namespace zubo
