/*
 * Builds a tooltip's bubble, a column with a board behind it and an arrow at either end, and adds
 * lines of text to it. `AddBubble` has to come first, because the lines go into the container that
 * it stores in the view and take their width from it.
 */
#include "ui/kit/tooltip.h"

#include "foundation/motion/levitate.h"
#include "ui_framework/widgets/pointer_event_tracker.h"

namespace zubo::kit {
namespace {

constexpr float AreaMargin = 20;
// The bubble's box ends at the arrows' tips, and the board this far inside it.
constexpr float ArrowReach = 26;
// Counted from the arrows' tips, so the text keeps 24 and 30 from the board's own edges.
constexpr ui::Insets Padding{36, ArrowReach + 24, 36, ArrowReach + 30};
constexpr float BobHeight = 8;

ui::Image& AddArrow(ui::Box& bubble, std::string_view name, Vec2 edge) {
  ui::Image& arrow = ui::AddImage(bubble, name, "ui/bubble_arrow");
  arrow.Bounds().Place(edge, {0, 0}, arrow.GetSprite().Size());
  // With the pivot at the lower end, the upper arrow, flipped by the scale below, keeps its tip on
  // the edge and extends down into the box.
  arrow.Bounds().SetPivot(Anchor::Bottom).SetIgnoresLayout();
  if (edge == Anchor::Top) arrow.Host().SetLocalScale({1, -1});
  return arrow;
}

ui::Label& AddLine(TooltipView& view, std::string_view name, const TextStyle& style) {
  ui::Label& label = AddText(view.Bubble.Container, name, style);
  // The room left between the paddings: a bubble 400 wide gives lines of 400 - 72 = 328, at which
  // the inked ones wrap.
  label.Bounds().SetWidth(view.Bubble.Container->Width() - Padding.Total().x);
  return label;
}

}  // namespace

void AddBubble(TooltipView& view, float width) {
  ui::BoxOf(view).Stretch(AreaMargin).SetIgnoresLayout();
  ui::Box& bubble = ui::AddColumn(view, "Bubble", 4, Padding).Bounds();
  bubble.SetWidth(width).SetIgnoresLayout();
  ui::Image& board = ui::AddImage(bubble, "Board", "ui/bubble");
  // Left out of the column, so it lies behind the lines without taking a place among them.
  board.Bounds().Stretch({0, ArrowReach}).SetIgnoresLayout();
  view.Bubble = {
      .Container = bubble,
      .Board = board,
      .UpperArrow = AddArrow(bubble, "UpperArrow", Anchor::Top),
      .BottomArrow = AddArrow(bubble, "BottomArrow", Anchor::Bottom),
      .Tracker = bubble.Host().Add<PointerEventTracker>(),
      .Levitator = bubble.Host().Add<Levitate>(BobHeight, 0.7f),
  };
}

ui::Label& AddTooltipTitle(TooltipView& view, std::string_view name) {
  return AddLine(view, name, Outlined(FontSize::Heading, Palette::Gold));
}

ui::Label& AddTooltipKind(TooltipView& view, std::string_view name) {
  return AddLine(view, name, Inked(FontSize::Small, Palette::Faded));
}

ui::Label& AddTooltipText(TooltipView& view, std::string_view name) {
  return AddLine(view, name, Inked(FontSize::Small));
}

}  // namespace zubo::kit
