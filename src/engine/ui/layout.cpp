/*
 * Supplies what concrete layouts share: the boxes to place, the padded area to place them in, and
 * a fresh layout whenever padding, alignment or enabling changes.
 */
#include "engine/ui/layout.h"

namespace engine::ui {

void Layout::SetPadding(Insets padding) {
  _padding = padding;
  Bounds().InvalidateLayout();
}

void Layout::SetAlignment(Vec2 alignment) {
  _alignment = alignment;
  Bounds().InvalidateLayout();
}

void Layout::OnEnable() { Bounds().InvalidateLayout(); }

std::vector<Box*> Layout::Items() const {
  std::vector<Box*> items;
  for (const Object* child : Host().Children()) {
    Box* box = child->IsActiveSelf() ? child->Find<Box>() : nullptr;
    if (box && !box->IgnoresLayout()) items.push_back(box);
  }
  return items;
}

Rect Layout::Interior() const {
  const Rect area = Bounds().Area();
  // Padding larger than the box gives an empty interior and not a negative size.
  const Vec2 size = glm::max(area.Size() - _padding.Total(), Vec2{0, 0});
  return Rect::FromCorner(area.Min + _padding.BottomLeft(), size);
}

}  // namespace engine::ui
