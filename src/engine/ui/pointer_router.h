// Turns the frame's touches into the calls of pointer handlers. The first canvas starts it.
#pragma once

#include <map>
#include <vector>

#include "engine/core/system.h"
#include "engine/device/input.h"
#include "engine/ui/pointer_handlers.h"

namespace engine::ui {

class PointerRouter : public System {
 public:
  PointerRouter();

  void Run(Phase phase) override;

 private:
  // One finger, from down to up.
  struct Gesture {
    PointerEvent Event;
    Handle<Object> FirstHit;
    Handle<Object> Pressed;
    Handle<Object> Clickable;
    std::vector<Handle<Object>> Hovered;
    bool HasPassedThreshold = false;
  };

  static void Begin(Gesture& gesture, const Touch& touch);
  static void Follow(Gesture& gesture, const Touch& touch);
  static void BeginDrag(Gesture& gesture);
  static void End(Gesture& gesture, bool isCancelled);
  static void Hover(Gesture& gesture, Object* over);

  std::map<int, Gesture> _gestures;
};

}  // namespace engine::ui
