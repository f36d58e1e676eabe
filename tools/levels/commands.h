// What zubo-levels can do. Each command prints what it finds, and gives whether all was well.
#pragma once

#include <span>

#include "race/level_file/level_id.h"

namespace zubo::levels {

// The files are sound, and their stored runs finish however the menus bring the level on.
bool CheckLevels(std::span<const LevelId> ids, int jobs);
// The derived files are what `WriteDerivedFiles` would write.
bool CheckDerivedFiles();
bool WriteDerivedFiles();
bool FindRuns(std::span<const LevelId> ids, int jobs);

}  // namespace zubo::levels
