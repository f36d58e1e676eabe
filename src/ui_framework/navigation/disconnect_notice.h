// Whether the blocking disconnect notice is up. The overlay that shows it says so, for those below
// the screens that wait while it is, such as a replay.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

class DisconnectNotice {
 public:
  static bool IsUp() { return _isUp && _isUp(); }
  // Until the next call, or until every static is reset.
  static void Follow(std::function<bool()> isUp) { _isUp = std::move(isUp); }

 private:
  static inline std::function<bool()> _isUp;
  static inline const StaticReset _reset{[] { _isUp = nullptr; }};
};

}  // namespace zubo
