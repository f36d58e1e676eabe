// The base of the widgets that the player operates.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Control : public Widget, public PressHandler {
 public:
  // These shade the control and everything below it.
  Color PressedTint{1, 1, 1, 1};
  Color DisabledTint{1, 1, 1, 1};

  // The control was pressed, released, locked or unlocked, or a toggle was switched in any way.
  Event<> StateChanged;

  // False also inside a group that is not interactable.
  bool IsInteractable() const;
  void SetInteractable(bool isInteractable);
  bool IsPressed() const { return _isPressed; }

  Color Shade() const override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnDisable() override;

 private:
  void SetPressed(bool isPressed);

  bool _isInteractable = true;
  bool _isPressed = false;
};

}  // namespace engine::ui
