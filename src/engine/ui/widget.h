// The base of the components that live in a box.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/box.h"

namespace engine::ui {

class Widget : public Component {
 public:
  // The box of the widget's object: `label.Bounds().Place(Anchor::Top)`.
  Box& Bounds() const { return *_box; }

  Vec2 AnchoredPosition() const { return Bounds().AnchoredPosition(); }
  void SetAnchoredPosition(Vec2 position) { Bounds().SetAnchoredPosition(position); }

  // Multiplies the colours of everything on and below the object.
  virtual Color Shade() const { return {1, 1, 1, 1}; }

 protected:
  // Gives the object a box. A subclass that overrides this calls it.
  void OnAttach() override;

 private:
  Handle<Box> _box;
};

// A component that has a size of its own, which a box can fit.
class Measurable {
 public:
  virtual ~Measurable() = default;

  // The height is asked for once the box has its width.
  virtual float Measure(Axis axis) const = 0;
  virtual bool CanNarrow() const { return false; }
};

}  // namespace engine::ui
