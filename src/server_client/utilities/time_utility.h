// The current time for expiries and reward timers, which is the server's.
#pragma once

#include "engine/core/date_time.h"

namespace zubo::TimeUtility {

engine::DateTime UtcNow();

}  // namespace zubo::TimeUtility
