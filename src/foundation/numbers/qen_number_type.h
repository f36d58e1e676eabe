// The kinds of animated counters: a tag that their owners pass on to listeners.
#pragma once

#include <cstdint>

namespace zubo {

enum class QenNumberType : int32_t {
  None = 0,
  Score = 1,
  Experience = 2,
  DeathCount = 3,
  Banana = 10,
  Crystal = 11,
  Energy = 12,
};

}  // namespace zubo
