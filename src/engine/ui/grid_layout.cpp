/*
 * Places items of one size in a grid, one axis per call: Measure gives the length wanted along an
 * axis, and Arrange assigns the items their places along it. With an automatic column count, the
 * rows depend on the interior's width, so the width must be settled before Y is measured or
 * arranged.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>

namespace engine::ui {
namespace {

// Keeps rounding from costing a column that fits exactly.
constexpr float WidthTolerance = 0.01f;

}  // namespace

void GridLayout::SetCellSize(Vec2 size) {
  _cellSize = size;
  Bounds().InvalidateLayout();
}

void GridLayout::SetSpacing(Vec2 spacing) {
  _spacing = spacing;
  Bounds().InvalidateLayout();
}

int GridLayout::Columns() const {
  if (_columns > 0) return _columns;
  // A row of n cells has n - 1 gaps, so one extra gap is added before dividing: cells of 100 with
  // gaps of 10 in 320 give 330 / 110 = 3.
  const float room = Interior().Width() + _spacing.x + WidthTolerance;
  return std::max(1, FloorToInt(room / (_cellSize.x + _spacing.x)));
}

void GridLayout::SetColumns(int columns) {
  _columns = columns;
  Bounds().InvalidateLayout();
}

float GridLayout::Measure(Axis axis) const {
  const bool wantsOneRow = axis == Axis::X && _columns == 0;
  const int columns = wantsOneRow ? std::max(1, static_cast<int>(Items().size())) : Columns();
  return Extent(axis, columns) + Padding().Total()[Along(axis)];
}

void GridLayout::Arrange(Axis axis) {
  const int i = Along(axis);
  const int columns = Columns();
  const float extent = Extent(axis, columns);
  const float step = _cellSize[i] + _spacing[i];
  const Rect interior = Interior();
  const float low = interior.Min[i] + (interior.Size()[i] - extent) * Alignment()[i];

  int index = 0;
  for (Box* item : Items()) {
    const auto place = static_cast<float>(axis == Axis::X ? index % columns : index / columns);
    // Y points up: two rows of 100 with a gap of 10 span 210, so row 0 starts at 110 and row 1 at
    // 0.
    const float start = axis == Axis::X ? place * step : extent - _cellSize.y - place * step;
    item->Assign(axis, low + start, _cellSize[i]);
    ++index;
  }
}

float GridLayout::Extent(Axis axis, int columns) const {
  const int count = static_cast<int>(Items().size());
  if (count == 0) return 0;
  const int cells = axis == Axis::X ? std::min(count, columns) : (count + columns - 1) / columns;
  return static_cast<float>(cells) * (_cellSize + _spacing)[Along(axis)] - _spacing[Along(axis)];
}

}  // namespace engine::ui
