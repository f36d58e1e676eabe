// A row from left to right, or a column from top to bottom.
#pragma once

#include <span>

#include "engine/ui/layout.h"

namespace engine::ui {

// A child keeps the size that its box was given, or else fits its content; see also
// `Box::SetGrow`. Texts give way where the width is short.
class StackLayout : public Layout {
 public:
  Axis Direction() const { return _direction; }
  void SetDirection(Axis direction);
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing);
  // Makes the children of a column as wide as the column, and those of a row as high.
  void SetFillsAcross(bool fills = true);

  float Measure(Axis axis) const override;
  bool CanNarrow() const override;
  void Arrange(Axis axis) override;

 private:
  float Gaps(std::size_t count) const;
  std::vector<float> Divide(std::span<Box* const> items, float room) const;
  void ArrangeAlong();
  void ArrangeAcross(Axis axis);

  Axis _direction = Axis::X;
  float _spacing = 0;
  bool _fillsAcross = false;
};

}  // namespace engine::ui
