/*
 * Lays out items one axis at a time. Along the direction, Divide shares the room among them and
 * ArrangeAlong sets them one after another; across it, each item is sized and aligned on its own.
 * Measure reports the length the stack would like from the items' preferred lengths, and the
 * setters invalidate the layout so that it is done again.
 */
#include "engine/ui/stack_layout.h"

#include <algorithm>
#include <numeric>

namespace engine::ui {
namespace {

// A stretching item without a grow factor counts as 1; a factor that is set takes precedence.
float ShareOf(const Box& box, Axis axis) {
  return box.Grow() == 0 && box.Stretches(axis) ? 1 : box.Grow();
}

float Sum(const std::vector<float>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0f);
}

}  // namespace

void StackLayout::SetDirection(Axis direction) {
  _direction = direction;
  Bounds().InvalidateLayout();
}

void StackLayout::SetSpacing(float spacing) {
  _spacing = spacing;
  Bounds().InvalidateLayout();
}

void StackLayout::SetFillsAcross(bool fills) {
  _fillsAcross = fills;
  Bounds().InvalidateLayout();
}

float StackLayout::Measure(Axis axis) const {
  const std::vector<Box*> items = Items();
  // Lengths of 50, 80 and 30 with a spacing of 10 measure 180 along the stack, but 80 across it,
  // where the longest counts. Padding is added to both.
  float length = axis == _direction ? Gaps(items.size()) : 0;
  for (const Box* item : items) {
    const float preferred = item->PreferredLength(axis);
    length = axis == _direction ? length + preferred : std::max(length, preferred);
  }
  return length + Padding().Total()[Along(axis)];
}

bool StackLayout::CanNarrow() const { return std::ranges::any_of(Items(), &Box::CanNarrow); }

void StackLayout::Arrange(Axis axis) {
  if (axis == _direction) {
    ArrangeAlong();
  } else {
    ArrangeAcross(axis);
  }
}

float StackLayout::Gaps(std::size_t count) const {
  // The check also keeps an unsigned count of 0 from wrapping round.
  return count > 1 ? _spacing * static_cast<float>(count - 1) : 0;
}

// What is left over goes to the items that grow; what is lacking comes off those that can narrow.
std::vector<float> StackLayout::Divide(std::span<Box* const> items, float room) const {
  std::vector<float> lengths;
  for (const Box* item : items) {
    const bool grows = ShareOf(*item, _direction) > 0;
    // Items that grow start from their minimum, so that their shares divide all the room that the
    // others leave.
    lengths.push_back(grows ? item->MinSize()[Along(_direction)]
                            : item->PreferredLength(_direction));
  }
  const float spare = room - Sum(lengths);

  std::vector<float> weights;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (spare >= 0) {
      // With 200 to spare, factors of 1 and 3 add 50 and 150.
      weights.push_back(ShareOf(*items[i], _direction));
    } else {
      // Narrowing is in proportion to length: texts of 200 and 100 in a room of 240 become 160 and
      // 80. A column shrinks nothing and may overflow.
      weights.push_back(_direction == Axis::X && items[i]->CanNarrow() ? lengths[i] : 0);
    }
  }
  const float totalWeight = Sum(weights);
  // Nobody can grow or give way; this also avoids dividing by zero.
  if (totalWeight == 0) return lengths;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // What Constrain holds back is not shared out again, so the lengths need not add up to the
    // room.
    lengths[i] = items[i]->Constrain(_direction, lengths[i] + spare * weights[i] / totalWeight);
  }
  return lengths;
}

void StackLayout::ArrangeAlong() {
  std::vector<Box*> items = Items();
  // A column reads downwards, against the axis.
  if (_direction == Axis::Y) std::ranges::reverse(items);

  const int along = Along(_direction);
  const Rect interior = Interior();
  const float room = interior.Size()[along] - Gaps(items.size());
  const std::vector<float> lengths = Divide(items, room);
  // Alignment places the difference: with 100 left over, 0.5 starts 50 in. If the items overflow,
  // the difference is negative and they stick out at both ends.
  float start = interior.Min[along] + (room - Sum(lengths)) * Alignment()[along];
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i]->Assign(_direction, start, lengths[i]);
    start += lengths[i] + _spacing;
  }
}

void StackLayout::ArrangeAcross(Axis axis) {
  const int across = Along(axis);
  const Rect interior = Interior();
  const float room = interior.Size()[across];
  for (Box* item : Items()) {
    float length = _fillsAcross || item->Stretches(axis) ? room : item->PreferredLength(axis);
    // An item that can narrow is held to the room; others may stick out.
    if (axis == Axis::X && item->CanNarrow()) length = std::min(length, room);
    // Limits are applied last, so they win over filling, and the alignment below uses the final
    // length.
    length = item->Constrain(axis, length);
    item->Assign(axis, interior.Min[across] + (room - length) * Alignment()[across], length);
  }
}

}  // namespace engine::ui
