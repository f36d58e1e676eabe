// Fades, tints or locks everything on and below its object at once.
#pragma once

#include "engine/ui/widget.h"

namespace engine::ui {

class Group : public Widget {
 public:
  // When false, the controls below take the pointer but do nothing.
  bool IsInteractable = true;
  // When false, the pointer goes through everything below.
  bool TakesPointer = true;

  Color Tint() const { return _tint; }
  void SetTint(Color tint) { _tint = tint; }
  float Alpha() const { return _tint.A; }
  void SetAlpha(float alpha) { _tint.A = alpha; }

  Color Shade() const override { return _tint; }

 private:
  Color _tint{1, 1, 1, 1};
};

}  // namespace engine::ui
