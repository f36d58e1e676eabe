// Makes a level's objects from its definition.
#pragma once

#include "race/level_file/level_definition.h"

namespace zubo {

class LevelArt;

// The inactive root, with its CampaignLevelData or MultiplayerLevelData. Without art nothing of the
// level is drawn, but it plays just the same.
Object& BuildLevel(const LevelDefinition& level, const LevelArt* art, Object* parent = nullptr);

}  // namespace zubo
