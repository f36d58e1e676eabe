// Finds a run through a level.
#pragma once

#include <optional>

#include "drive/runs/run.h"
#include "race/level_file/level_definition.h"

namespace zubo::levels {

// The run is brisk, gathers what bananas it can, keeps its distance from everything that kills, and
// holds however the level was entered. The same level gives the same run.
std::optional<drive::Run> FindRun(const LevelDefinition& level);

}  // namespace zubo::levels
