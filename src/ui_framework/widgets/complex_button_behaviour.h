// Beside a button that has no feedback of its own: shrinks and darkens it while it is pressed.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "foundation/prelude.h"

namespace zubo {

class ComplexButtonBehaviour : public Component, public ui::PressHandler {
 public:
  float DescaleAmount = 0.94f;
  bool DeScaleActive = true;
  bool ColorTintActive = true;
  // What shrinks; the button's own object unless set.
  Handle<Object> ScaleTransform;
  Handle<ui::Image> UpperBorder;
  // What darkens.
  std::vector<Handle<ui::Graphic>> ButtonComponents;

  Color UpperBorderColor() const { return UpperBorder->Tint(); }
  void SetUpperBorderColor(Color color) { UpperBorder->SetTint(color); }
  void ForceRebuildLayoutImmediate();

  void OnPointerDown(const ui::PointerEvent& event) override;
  void OnPointerUp(const ui::PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void OnStart() override;

 private:
  void SetModified(bool isModified);

  Vec2 _originalScale{1, 1};
  bool _isModified = false;
};

}  // namespace zubo
