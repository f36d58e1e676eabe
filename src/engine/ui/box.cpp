/*
 * Turns anchors, pivot, size delta and anchored position into a size and the object's local
 * position. The setters write the fields and go through `Reshaped`, which resolves this box and
 * the anchored ones below it at once, then queues the box for the layout pass. An anchored
 * position counts from `_origin`, so the makers of a shape resolve it first and set the position
 * last.
 */
#include "engine/ui/box.h"

#include "engine/scene/object.h"

namespace engine::ui {

Box& Box::Place(Vec2 anchor, Vec2 position) {
  return SetAnchors(anchor, anchor).SetPivot(anchor).SetAnchoredPosition(position);
}

Box& Box::Place(Vec2 anchor, Vec2 position, Vec2 size) {
  return Place(anchor, position).SetSize(size);
}

Box& Box::Pin(Vec2 anchor, Vec2 position) {
  return SetAnchors(anchor, anchor).SetPivot(Anchor::Center).SetAnchoredPosition(position);
}

Box& Box::Pin(Vec2 anchor, Vec2 position, Vec2 size) { return Pin(anchor, position).SetSize(size); }

Box& Box::Stretch(Insets margins) { return Span(Anchor::BottomLeft, Anchor::TopRight, margins); }

Box& Box::Span(Vec2 anchorMin, Vec2 anchorMax, Insets margins) {
  _anchorMin = anchorMin;
  _anchorMax = anchorMax;
  _sizeDelta = -margins.Total();
  // Puts the pivot at its share of the inset area: with margins of 30 left and 10 right and a
  // pivot of 0.5, x is 30 - 40 * 0.5 = 10.
  return Reshaped().SetAnchoredPosition(margins.BottomLeft() - margins.Total() * _pivot);
}

Box& Box::Dock(Edge edge, float thickness, Insets margins) {
  const int across = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
  const float side = edge == Edge::Right || edge == Edge::Top ? 1 : 0;
  _anchorMin = Anchor::BottomLeft;
  _anchorMax = Anchor::TopRight;
  _pivot = Anchor::Center;
  // Across the edge, both anchors and the pivot meet on it. `Dock(Edge::Top, 100, 10)` gives
  // anchors {0, 1} and {1, 1}, a size delta of {-20, 100} and a position of {0, -10}.
  _anchorMin[across] = _anchorMax[across] = _pivot[across] = side;
  _sizeDelta = -margins.Total();
  _sizeDelta[across] = thickness;
  return Reshaped().SetAnchoredPosition(margins.BottomLeft() - margins.Total() * _pivot);
}

Box& Box::SetAnchors(Vec2 min, Vec2 max) {
  if (min == _anchorMin && max == _anchorMax) return *this;
  _anchorMin = min;
  _anchorMax = max;
  for (const Axis axis : Axes) {
    // Between separate anchors, a fitted axis becomes a stretch without margins.
    if (Stretches(axis) && Fits(axis)) _sizeDelta[Along(axis)] = 0;
  }
  return Reshaped();
}

Box& Box::SetPivot(Vec2 pivot) {
  return std::exchange(_pivot, pivot) == pivot ? *this : Reshaped();
}

Vec2 Box::AnchoredPosition() const {
  const Vec2 local = Host().LocalPosition();
  // A mismatch means that the local position or the origin was changed elsewhere, so the offset is
  // derived anew.
  return local == _origin + _anchoredPosition ? _anchoredPosition : local - _origin;
}

Box& Box::SetAnchoredPosition(Vec2 position) {
  _anchoredPosition = position;
  Host().SetLocalPosition(_origin + position);
  return *this;
}

Box& Box::SetSize(Vec2 size) { return SetWidth(size.x).SetHeight(size.y); }
Box& Box::SetWidth(float width) { return SetLength(Axis::X, width); }
Box& Box::SetHeight(float height) { return SetLength(Axis::Y, height); }

Box& Box::SetLength(Axis axis, float length) {
  const int i = Along(axis);
  if (!Stretches(axis) && _sizeDelta[i] == length) return *this;
  // Joins the anchors at the pivot's share of their span, which keeps the origin in place: 0 and 1
  // with a pivot of 0.25 both become 0.25.
  _anchorMin[i] = _anchorMax[i] = Lerp(_anchorMin[i], _anchorMax[i], _pivot[i]);
  _sizeDelta[i] = length;
  return Reshaped();
}

Vec2 Box::SizeDelta() const {
  Vec2 delta = _size - ParentArea().Size() * (_anchorMax - _anchorMin);
  for (const Axis axis : Axes) {
    if (!Fits(axis)) delta[Along(axis)] = _sizeDelta[Along(axis)];
  }
  return delta;
}

Box& Box::SetSizeDelta(Vec2 delta) {
  return std::exchange(_sizeDelta, delta) == delta ? *this : Reshaped();
}

Box& Box::SetMinSize(Vec2 size) {
  return std::exchange(_minSize, size) == size ? *this : Reshaped();
}
Box& Box::SetMaxSize(Vec2 size) {
  return std::exchange(_maxSize, size) == size ? *this : Reshaped();
}
Box& Box::SetGrow(float share) { return std::exchange(_grow, share) == share ? *this : Reshaped(); }

Box& Box::SetIgnoresLayout(bool ignores) {
  // Must come before the flag changes: a box that leaves the layout no longer leads to its parent,
  // whose other children would not be arranged again.
  if (IsLaidOut()) ParentBox()->InvalidateLayout();
  _ignoresLayout = ignores;
  return Reshaped();
}

Rect Box::Area() const { return Rect::FromCorner(-_size * _pivot, _size); }
Rect Box::WorldArea() const { return Host().WorldTransform().Bounds(Area()); }

bool Box::Contains(Vec2 worldPoint) const {
  const bool isFlat = Area().IsEmpty() || Host().WorldTransform().Determinant() == 0;
  return !isFlat && Area().Contains(Host().WorldToLocal(worldPoint));
}

void Box::OnAttach() {
  _origin = OriginInParent();
  SetAnchoredPosition(Host().LocalPosition());
  InvalidateLayout();
}

void Box::OnReparented(Keep kept) {
  if (kept == Keep::World) {
    // Renewed first, so that the anchored position is read off the local one under the new parent.
    // Otherwise the old origin stays until `FollowAnchors`, which carries the anchored position
    // over.
    _origin = OriginInParent();
    // Keeps the size under the new parent: 300 wide between anchors 0 and 1 of a parent 500 wide
    // gives a delta of -200.
    const Vec2 delta = _size - ParentArea().Size() * (_anchorMax - _anchorMin);
    for (const Axis axis : Axes) {
      if (Stretches(axis) && !Fits(axis)) _sizeDelta[Along(axis)] = delta[Along(axis)];
    }
  }
  Reshaped();
}

Box* Box::ParentBox() const {
  const Object* parent = Host().Parent();
  return parent ? parent->Find<Box>() : nullptr;
}

Rect Box::ParentArea() const {
  const Box* parent = ParentBox();
  return parent ? parent->Area() : Rect{};
}

Vec2 Box::OriginInParent() const {
  const Rect parent = ParentArea();
  return parent.Min + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

Box& Box::Reshaped() {
  ResolveAnchoredTree();
  InvalidateLayout();
  return *this;
}

void Box::FollowAnchors(Axis axis) {
  const int i = Along(axis);
  if (!Fits(axis)) {
    const float span = ParentArea().Size()[i] * (_anchorMax[i] - _anchorMin[i]);
    // Margins larger than the span give 0, not a negative size: 100 - 120 becomes 0.
    _size[i] = std::max(span + _sizeDelta[i], 0.0f);
  }
  // Must be read before `_origin` changes, since it is measured from the old one.
  const Vec2 anchored = AnchoredPosition();
  _origin[i] = OriginInParent()[i];
  SetAnchoredPosition(anchored);
}

void Box::ResolveAnchoredTree() {
  for (const Axis axis : Axes) FollowAnchors(axis);
  for (const Object* child : Host().Children()) {
    Box* box = child->Find<Box>();
    // Children in a layout are skipped, as their lengths and places come through `Assign`.
    if (box && !box->IsLaidOut()) box->ResolveAnchoredTree();
  }
}

Box& BoxOf(Object& object) { return object.GetOrAdd<Box>(); }
Box& BoxOf(const Component& component) { return BoxOf(component.Host()); }

}  // namespace engine::ui
