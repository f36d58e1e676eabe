// Reads level files, which are Tiled maps.
#pragma once

#include <string_view>

#include "race/level_file/level_definition.h"

namespace zubo {

// Both throw `ConfigError`, with the file's name and the reason, for a file that is damaged or
// describes a level that the game cannot run.
LevelDefinition ParseLevel(LevelId id, std::string_view json);
LevelDefinition LoadLevel(LevelId id);

}  // namespace zubo
