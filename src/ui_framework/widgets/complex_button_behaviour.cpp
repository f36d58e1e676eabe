/*
 * Turns pointer presses into a smaller, darker button and releases into the reverse, with
 * `_isModified` remembering which state is showing.
 */
#include "ui_framework/widgets/complex_button_behaviour.h"

#include "engine/ui/button.h"
#include "ui_framework/widgets/layout_helper.h"

namespace zubo {
namespace {

// The two factors nearly cancel, as 0.75 * 1.33 is 0.9975: a channel of 0.8 darkens to 0.6 and
// comes back as 0.798.
constexpr float Darkening = 0.75f;
constexpr float Brightening = 1.33f;

}  // namespace

void ComplexButtonBehaviour::OnEnable() {
  SetModified(false);
  ForceRebuildLayoutImmediate();
}

void ComplexButtonBehaviour::OnStart() {
  if (!ScaleTransform) ScaleTransform = Host();
  _originalScale = ScaleTransform->LocalScale();
}

void ComplexButtonBehaviour::ForceRebuildLayoutImmediate() {
  LayoutHelper::ForceRebuildLayoutImmediate(Host(), true);
}

void ComplexButtonBehaviour::OnPointerDown(const ui::PointerEvent& /*event*/) { SetModified(true); }
void ComplexButtonBehaviour::OnPointerUp(const ui::PointerEvent& /*event*/) { SetModified(false); }

void ComplexButtonBehaviour::SetModified(bool isModified) {
  // Tints are multiplied in place, so a repeated call for the same state must stop here or it
  // would darken or brighten twice.
  if (isModified == _isModified || !Host().Get<ui::Button>().IsInteractable()) return;
  _isModified = isModified;
  if (DeScaleActive && ScaleTransform) {
    ScaleTransform->SetLocalScale(_originalScale * (isModified ? DescaleAmount : 1));
  }
  if (!ColorTintActive) return;
  const float multiplier = isModified ? Darkening : Brightening;
  for (const Handle<ui::Graphic>& graphic : ButtonComponents) {
    if (graphic) graphic->SetTint((graphic->Tint() * multiplier).WithAlpha(1));
  }
}

}  // namespace zubo
