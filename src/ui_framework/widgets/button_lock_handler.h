// Beside a button: swaps its notification badge for a lock, and greys its text, while it is locked.
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/prelude.h"

namespace zubo {

class ButtonLockHandler final : public Component {
 public:
  Handle<Object> LockContainer;
  Handle<ui::Label> ButtonText;
  Handle<ui::Label> LockLabel;
  // These two may be absent.
  Handle<Object> NotificationContainer;
  Handle<ui::Graphic> TextBackground;

  ui::Button& Button() const { return Host().Get<ui::Button>(); }
  const std::string& LockText() const { return LockLabel->Text(); }
  void SetLockText(std::string_view text) { LockLabel->SetText(text); }

  void Toggle(bool interactable, bool showNotification);

 private:
  // The text's own colour, read before it is first changed.
  std::optional<Color> _tempColor;
};

}  // namespace zubo
