// Cells of one size, in rows from the top left.
#pragma once

#include "engine/ui/layout.h"

namespace engine::ui {

class GridLayout : public Layout {
 public:
  Vec2 CellSize() const { return _cellSize; }
  void SetCellSize(Vec2 size);
  Vec2 Spacing() const { return _spacing; }
  void SetSpacing(Vec2 spacing);
  int Columns() const;
  // Zero takes as many as the width has room for.
  void SetColumns(int columns);

  float Measure(Axis axis) const override;
  void Arrange(Axis axis) override;

 private:
  // The length of all the cells and the gaps between them.
  float Extent(Axis axis, int columns) const;

  Vec2 _cellSize{100, 100};
  Vec2 _spacing{0, 0};
  int _columns = 0;
};

}  // namespace engine::ui
