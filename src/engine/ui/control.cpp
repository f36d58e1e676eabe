/*
 * Tracks whether a control is locked or pressed, and raises `StateChanged` when either value
 * really changes.
 */
#include "engine/ui/control.h"

#include "engine/ui/group.h"

namespace engine::ui {

bool Control::IsInteractable() const {
  for (const Object* object = &Host(); object; object = object->Parent()) {
    const Group* group = object->Find<Group>();
    if (group && group->IsEnabled() && !group->IsInteractable) return false;
  }
  return _isInteractable;
}

void Control::SetInteractable(bool isInteractable) {
  if (std::exchange(_isInteractable, isInteractable) == isInteractable) return;
  // Cleared directly, since `SetPressed` would raise the event a second time.
  _isPressed = false;
  StateChanged.Raise();
}

Color Control::Shade() const {
  // Looks only at the control's own flag: a locked group stops presses but does not bring on this
  // tint.
  if (!_isInteractable) return DisabledTint;
  return _isPressed ? PressedTint : Color::White();
}

void Control::OnPointerDown(const PointerEvent& /*event*/) { SetPressed(IsInteractable()); }
void Control::OnPointerUp(const PointerEvent& /*event*/) { SetPressed(false); }
void Control::OnDisable() { SetPressed(false); }

void Control::SetPressed(bool isPressed) {
  if (std::exchange(_isPressed, isPressed) != isPressed) StateChanged.Raise();
}

}  // namespace engine::ui
