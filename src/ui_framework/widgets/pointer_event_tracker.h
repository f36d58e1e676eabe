// Turns the presses and drags on its object into plain events.
#pragma once

#include "engine/ui/pointer_handlers.h"
#include "foundation/prelude.h"

namespace zubo {

class PointerEventTracker final : public Component,
                                  public ui::PressHandler,
                                  public ui::DragHandler {
 public:
  Event<> MouseDown;
  Event<> MouseUpped;
  Event<> DragBegin;
  Event<> DragEnded;

  void OnPointerDown(const ui::PointerEvent& /*event*/) override { MouseDown.Raise(); }
  void OnPointerUp(const ui::PointerEvent& /*event*/) override { MouseUpped.Raise(); }
  void OnDragBegin(const ui::PointerEvent& /*event*/) override { DragBegin.Raise(); }
  void OnDragEnd(const ui::PointerEvent& /*event*/) override { DragEnded.Raise(); }

  // A drag that nobody listens for is left to a scroll view above.
  bool WantsDrag(const ui::PointerEvent& /*event*/) const override {
    return DragBegin.SubscriberCount() + DragEnded.SubscriberCount() > 0;
  }
};

}  // namespace zubo
