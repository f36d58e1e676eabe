// A box that can be clicked. Its looks are the graphics on and below its object.
#pragma once

#include "engine/ui/control.h"

namespace engine::ui {

class Button : public Control, public ClickHandler {
 public:
  Button() { DisabledTint = {0.62f, 0.62f, 0.62f, 1}; }

  Event<> Clicked;

  // Does what a tap does: nothing while the button is inactive or locked.
  void Click();

  void OnClick(const PointerEvent& /*event*/) override { Click(); }
};

}  // namespace engine::ui
