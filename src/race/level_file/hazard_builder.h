// Makes the objects of a level that move, burn or strike.
#pragma once

#include "race/level_file/level_definition.h"

namespace zubo {

class LevelArt;

void AddHazards(Object& root, const LevelDefinition& level, const LevelArt* art);

}  // namespace zubo
