/*
 * Switches a button and the text, badge and lock around it between usable and locked.
 */
#include "ui_framework/widgets/button_lock_handler.h"

namespace zubo {

void ButtonLockHandler::Toggle(bool interactable, bool showNotification) {
  if (!_tempColor) _tempColor = ButtonText->Tint();
  Button().SetInteractable(interactable);
  const Color color = interactable ? *_tempColor : Button().DisabledTint;
  ButtonText->SetTint(color);
  if (TextBackground) TextBackground->SetTint(color);
  // A locked button hides its badge even when `showNotification` is true.
  if (NotificationContainer) NotificationContainer->SetActive(showNotification && interactable);
  LockContainer->SetActive(!interactable);
}

}  // namespace zubo
