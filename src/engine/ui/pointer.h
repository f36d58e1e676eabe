// Answers what lies under the pointer.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/ui/pointer_handlers.h"

namespace engine::ui {

class Pointer {
 public:
  // How far a finger moves on the canvas before it drags.
  static constexpr float DragThreshold = 14;

  // A finger went down on the UI or beside it. Raised before any handler hears of it.
  static inline Event<const PointerEvent&> Pressed;

  // The objects that take the pointer at a point of the canvas, front first.
  static std::vector<Object*> HitAll(Vec2 point);
  static Object* Hit(Vec2 point);

  // Whether the first finger is on something that takes the pointer.
  static bool IsOverUi();
  static bool IsOverUi(Vec2 screenPixel);
};

}  // namespace engine::ui
