// Moves a content box behind its own by drag, inertia and the wheel.
#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/widget.h"

namespace engine::ui {

// The content's position is the only state, so code may also move the content itself. Disabling
// the component stops the player from scrolling. `AddScrollView` makes one with mask and content.
class ScrollView : public Widget, public DragHandler, public WheelHandler {
 public:
  bool ScrollsHorizontally = false;
  bool ScrollsVertically = true;
  bool HasInertia = true;
  // Lets the content be pulled past its ends, from where it springs back.
  bool IsElastic = true;

  // With the normalised position, in each frame in which the content has moved.
  Event<Vec2> Scrolled;
  Event<> DragBegan;
  Event<> DragEnded;

  Box& Content() const { return *_content; }
  // A child of this object.
  void SetContent(Box& content);

  // How far the view is from the content's top left corner: rightwards and downwards.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  Vec2 MaxOffset() const;
  // (0, 0) shows the content's bottom left and (1, 1) its top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void SetNormalizedPosition(Axis axis, float position);

  // Of the content, in units a second: x is positive while it moves right, y while it moves up.
  Vec2 Velocity() const { return _velocity; }
  void SetVelocity(Vec2 velocity) { _velocity = velocity; }
  bool IsDragging() const { return _dragFinger.has_value(); }

  bool WantsDrag(const PointerEvent& event) const override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  void OnWheel(Vec2 notches) override;

 protected:
  void OnAttach() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void OnAnyPress(const PointerEvent& event);
  bool Scrolls(Axis axis) const;
  void MoveTo(Vec2 offset);
  void Coast(float seconds);

  Handle<Box> _content;
  Vec2 _velocity{0, 0};
  Vec2 _lastOffset{0, 0};
  Vec2 _dragStartOffset{0, 0};
  Vec2 _dragStartPoint{0, 0};
  std::optional<int> _dragFinger;
};

}  // namespace engine::ui
