// The rectangle of a UI object.
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/geometry.h"

namespace engine::ui {

// A box hangs from anchors, which are shares of its parent's box. Its pivot is its object's
// position, so the anchored, local and world positions are views of one value.
//
// A new box is centred and fits its content. Sizes that come from content or from a layout are
// brought up to date before the frame is drawn, or by `RebuildLayout`; all others at once.
class Box : public Component {
 public:
  // Hangs the box from a point of the parent by its own same point:
  // `Place(Anchor::TopRight, {-20, -20})`.
  Box& Place(Vec2 anchor, Vec2 position = {0, 0});
  Box& Place(Vec2 anchor, Vec2 position, Vec2 size);
  // The same, but by its centre, about which it then turns and scales.
  Box& Pin(Vec2 anchor, Vec2 position = {0, 0});
  Box& Pin(Vec2 anchor, Vec2 position, Vec2 size);
  // Covers the parent. In a row or a column it takes all the room that is left.
  Box& Stretch(Insets margins = {});
  // Covers the part of the parent between two anchors.
  Box& Span(Vec2 anchorMin, Vec2 anchorMax, Insets margins = {});
  // Runs along an edge of the parent. The thickness may be `Fit`.
  Box& Dock(Edge edge, float thickness, Insets margins = {});

  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  // This and `SetPivot` keep the anchored position and the size delta, so the rectangle moves.
  Box& SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _pivot; }
  Box& SetPivot(Vec2 pivot);
  Vec2 AnchoredPosition() const;
  Box& SetAnchoredPosition(Vec2 position);

  Vec2 Size() const { return _size; }
  float Width() const { return _size.x; }
  float Height() const { return _size.y; }
  // Each length may be `Fit`. A box that is given a length no longer stretches that way.
  Box& SetSize(Vec2 size);
  Box& SetWidth(float width);
  Box& SetHeight(float height);
  // What the size exceeds the distance between the anchors by.
  Vec2 SizeDelta() const;
  Box& SetSizeDelta(Vec2 delta);
  // Bounds on a size that is fitted or given by a layout.
  Vec2 MinSize() const { return _minSize; }
  Box& SetMinSize(Vec2 size);
  Box& SetMaxSize(Vec2 size);

  // The boxes of a row or column that grow divide the room that the others leave, by these shares.
  float Grow() const { return _grow; }
  Box& SetGrow(float share = 1);
  // Such a box keeps to its anchors inside a layout, as a background or a badge does.
  bool IgnoresLayout() const { return _ignoresLayout; }
  Box& SetIgnoresLayout(bool ignores = true);

  // In the object's own space, with the pivot at the origin.
  Rect Area() const;
  // The upright rectangle around the box, on the canvas.
  Rect WorldArea() const;
  bool Contains(Vec2 worldPoint) const;

  // Lays out everything that has changed around and below this box now, active or not.
  void RebuildLayout();
  // For components whose measure or arrangement has changed.
  void InvalidateLayout();

  // For layouts, which settle all widths before they ask for any height.
  float PreferredLength(Axis axis) const;
  float Constrain(Axis axis, float length) const;
  bool Fits(Axis axis) const { return _sizeDelta[Along(axis)] == Fit; }
  bool Stretches(Axis axis) const { return _anchorMin[Along(axis)] != _anchorMax[Along(axis)]; }
  // Whether the box can do with less than its preferred width, as text can.
  bool CanNarrow() const;
  // `start` is the low edge, in the parent's space.
  void Assign(Axis axis, float start, float length);

 protected:
  void OnAttach() override;
  void OnReparented(Keep kept) override;
  void OnChildrenChanged() override;

 private:
  friend class LayoutQueue;

  Box* ParentBox() const;
  Rect ParentArea() const;
  bool IsLaidOut() const;
  Box& LayoutRoot();
  Box& SetLength(Axis axis, float length);
  Box& Reshaped();
  Vec2 OriginInParent() const;
  void FollowAnchors(Axis axis);
  void ResolveAnchoredTree();
  void LayOutTree(Axis axis);

  Vec2 _anchorMin = Anchor::Center;
  Vec2 _anchorMax = Anchor::Center;
  Vec2 _pivot = Anchor::Center;
  Vec2 _sizeDelta{Fit, Fit};
  Vec2 _minSize{0, 0};
  Vec2 _maxSize{Infinity, Infinity};
  float _grow = 0;
  bool _ignoresLayout = false;

  Vec2 _size{0, 0};
  // The point of the parent that the anchored position counts from.
  Vec2 _origin{0, 0};
  // The last anchored position, which spares it the rounding of a trip through the local one.
  Vec2 _anchoredPosition{0, 0};
  bool _isQueued = false;
};

// The box of an object, which is added if it has none.
Box& BoxOf(Object& object);
Box& BoxOf(const Component& component);

}  // namespace engine::ui
