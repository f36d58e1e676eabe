// Loads the pictures that the quest and achievement notices show.
#pragma once

#include <functional>
#include <string>

#include "engine/render/sprite.h"

namespace zubo::QuestIcons {

// "quest_icons/" or "achievement_icons/" and the id's name, as the art names them.
std::string QuestIconName(std::string_view questId);
std::string AchievementIconName(std::string_view achievementId);

// Calls back with an empty sprite where no bundle is loaded, as in a test without screens, so that
// what follows the picture still happens.
void Load(std::string name, std::function<void(engine::Sprite)> callback);

}  // namespace zubo::QuestIcons
