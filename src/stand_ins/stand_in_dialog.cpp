/*
 * Builds the dialog from the outside in: an overlay canvas, a blocker and dim fill stretched over
 * it, then the centred frame with its column. The canvas and column are returned as references to
 * objects under `host`, and hiding the canvas is left to the caller.
 */
#include "stand_ins/stand_in_dialog.h"

#include "engine/ui/ui.h"
#include "ui_framework/navigation/navigation_layout.h"

namespace zubo {
namespace {

constexpr Color Dim = Color::Hex(0x1b1226);

}  // namespace

StandInDialog AddStandInDialog(Object& host, std::string_view name, int order,
                               std::string_view titleTerm, Vec2 size, kit::Hue hue, float spacing) {
  Object& canvas = AddOverlayCanvas(host, name, order).Host();
  ui::Box& cover = ui::AddBlocker(canvas, "Cover");
  cover.Stretch();
  ui::AddFill(cover, "Dim", Dim).Bounds().Stretch();

  const kit::PopupFrame frame = kit::AddFrame(cover, titleTerm, size, hue);
  frame.Frame.Place(ui::Anchor::Center);
  ui::StackLayout& column = ui::AddColumn(frame.Body, "Column", spacing);
  column.Bounds().Stretch();
  return {canvas, frame, column};
}

}  // namespace zubo
