// Brings sizes up to date for code that must read them before the frame is drawn.
#pragma once

#include "foundation/prelude.h"

namespace zubo::LayoutHelper {

// At once, or a physics step's time later. Does nothing for an object that is gone or has no box.
void ForceRebuildLayoutImmediate(Handle<Object> transform, bool doAfterFixedUpdate = false);

}  // namespace zubo::LayoutHelper
