/*
 * Sends taps and direct calls through one check, which respects locked groups.
 */
#include "engine/ui/button.h"

namespace engine::ui {

void Button::Click() {
  if (IsActiveAndEnabled() && IsInteractable()) Clicked.Raise();
}

}  // namespace engine::ui
