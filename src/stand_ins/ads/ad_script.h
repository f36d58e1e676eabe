// What the stand-in of the ad mediation service is told to do. Tests and journeys set it; a
// change takes effect at once, on the ads already loaded too.
#pragma once

#include "engine/core/event.h"

namespace zubo {

struct AdScript {
  enum class Fill : uint8_t {
    // Each load fills in the next frame.
    Now,
    // Each load fills after `LateFillSeconds` of real time.
    Late,
    // Each load fails with `NoFillCode`.
    None,
  };

  Fill Loads = Fill::Now;
  float LateFillSeconds = 0;
  int NoFillCode = 606;
  // The next show fails.
  bool FailNextShow = false;
  // The player closes the next ad as soon as it can be closed.
  bool CloseNextEarly = false;

  // Until `ResetEngine`.
  static AdScript& Current();
  static void Change(AdScript script);
  static inline engine::Event<> Changed;
};

}  // namespace zubo
