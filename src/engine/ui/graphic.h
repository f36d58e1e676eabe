// The base of the widgets that a canvas draws.
#pragma once

#include "engine/ui/widget.h"

namespace engine {
class Batcher;
}

namespace engine::ui {

// Graphics are drawn in tree order, parents first. They let the pointer through; see `Blocker`.
class Graphic : public Widget {
 public:
  Color Tint() const { return _tint; }
  void SetTint(Color tint) { _tint = tint; }
  float Alpha() const { return _tint.A; }
  void SetAlpha(float alpha) { _tint.A = alpha; }

  // `transform` leads from the object's space to the canvas. `shade` comes from the groups and
  // controls above, and does not include the graphic's own tint.
  virtual void Draw(Batcher& batcher, const Affine& transform, Color shade) = 0;

 private:
  Color _tint{1, 1, 1, 1};
};

}  // namespace engine::ui
