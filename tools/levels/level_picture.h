// Draws a whole level in one picture.
#pragma once

#include <filesystem>

#include "race/level_file/level_definition.h"

namespace zubo::levels {

// With the reach of its hazards, and its stored run if it has one: white where the racer swings,
// and pink where it flies.
void SaveLevelPicture(const LevelDefinition& level, const std::filesystem::path& file);

}  // namespace zubo::levels
