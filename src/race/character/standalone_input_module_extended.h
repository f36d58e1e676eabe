// Tells what of the UI lies under the pointer, so that a tap can get the sound of its button.
#pragma once

#include <vector>

#include "engine/device/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "foundation/prelude.h"

namespace zubo {

class StandaloneInputModuleExtended {
 public:
  // Front first.
  static std::vector<Object*> GetMousePointerRaycastResult() {
    return ui::Pointer::HitAll(ui::Canvas::FromScreen(Input::PointerPosition()));
  }
};

}  // namespace zubo
