// What a component derives from to hear of the pointer.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine::ui {

// Positions are on the canvas, which is the world of the UI.
struct PointerEvent {
  int FingerId = 0;
  Vec2 Position{0, 0};
  Vec2 PressPosition{0, 0};
  // Since the previous frame.
  Vec2 Movement{0, 0};
  // The front object under the pointer.
  Handle<Object> Over;
  // The object whose drag handlers have the pointer.
  Handle<Object> Dragged;
};

// An object takes the pointer within its box while it has an enabled target. Each kind of event
// goes to all the handlers on the nearest object, from the one that was hit upwards, that has any.
class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
};

class PressHandler : public virtual PointerTarget {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  // Comes before a click or a drop, and also when something else takes the pointer for a drag.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
};

class ClickHandler : public virtual PointerTarget {
 public:
  // Down and up on the same object, with no drag handler taking the pointer between them.
  virtual void OnClick(const PointerEvent& event) = 0;
};

// Heard by every object from the one under the finger upwards.
class HoverHandler : public virtual PointerTarget {
 public:
  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

class DragHandler : public virtual PointerTarget {
 public:
  // When no handler on the object wants the drag, it is offered to the objects above.
  virtual bool WantsDrag(const PointerEvent& /*event*/) const { return true; }
  virtual void OnDragBegin(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnDragEnd(const PointerEvent& /*event*/) {}
};

class DropHandler : public virtual PointerTarget {
 public:
  // Comes before the drag's end. What is dragged does not hide what lies behind it.
  virtual void OnDrop(const PointerEvent& event) = 0;
};

class WheelHandler : public virtual PointerTarget {
 public:
  virtual void OnWheel(Vec2 notches) = 0;
};

// Keeps the pointer from whatever lies behind its box.
class Blocker : public Component, public PointerTarget {};

}  // namespace engine::ui
