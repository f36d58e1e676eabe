// The base of the components that place the children of their object.
#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace engine::ui {

// A layout places its active children in sibling order, except those whose box ignores it.
class Layout : public Widget, public Measurable {
 public:
  const Insets& Padding() const { return _padding; }
  void SetPadding(Insets padding);
  // Where the children gather when there is room to spare: one of `Anchor`'s points.
  Vec2 Alignment() const { return _alignment; }
  void SetAlignment(Vec2 alignment);

  virtual void Arrange(Axis axis) = 0;

 protected:
  void OnEnable() override;

  std::vector<Box*> Items() const;
  // The box less the padding.
  Rect Interior() const;

 private:
  Insets _padding;
  Vec2 _alignment = Anchor::Center;
};

}  // namespace engine::ui
