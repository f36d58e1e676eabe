// Proves that stages can be finished, by playing them in the whole game against its backend.
#pragma once

#include <span>

#include "race/level_file/level_id.h"

namespace zubo::levels {

// A stage is proven when its stored run finishes at the first attempt, with no power-up, and the
// backend gives it three stars. Prints a line for each; race levels among `ids` are left out.
bool ProveStages(std::span<const LevelId> ids);

}  // namespace zubo::levels
