// The application's focus as the root object passes it on, for the layers that stand below the
// root and so cannot hear it there.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

struct AppFocus {
  // With whether the game has the focus now, and for how many seconds it was away.
  static inline Event<bool, float> Changed;
};

}  // namespace zubo
