// Finds a run through a level.
#pragma once

#include <optional>

#include "drive/runs/run.h"
#include "race/level_file/level_definition.h"

namespace zubo::levels {

// The run is brisk, gathers what bananas it can, keeps its distance from everything that kills, and
// holds however the level was entered. The same level gives the same run.
std::optional<drive::Run> FindRun(const LevelDefinition& level);

// The fewest bananas that the run gathers however the menus bring the level on, or none if it
// fails to finish with its rope whole on one of the ways in. Nothing else may be practising
// meanwhile.
std::optional<int> BananasAfterAnyEntry(const LevelDefinition& level, const drive::Run& run);

}  // namespace zubo::levels
