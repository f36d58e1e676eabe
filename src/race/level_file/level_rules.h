// What the rest of the game counts on in every level.
#pragma once

#include <optional>
#include <string>

#include "race/level_file/level_definition.h"

namespace zubo {

// The first rule that the level breaks, in words for its designer.
std::optional<std::string> FindBrokenRule(const LevelDefinition& level);

// The rock's bounds in the world.
Rect BoundsOf(const RockDefinition& rock);

}  // namespace zubo
