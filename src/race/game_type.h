// The kinds of match, and the outcomes of one attempt at a level.
#pragma once

#include <cstdint>

namespace zubo {

enum class GameType : int32_t { None = 0, Campaign = 1, Local = 2, Lan = 3, Online = 4 };

enum class LevelResults : int32_t { None = 0, Succeeded = 1, TimeLimitExceeded = 2, Died = 3 };

}  // namespace zubo
