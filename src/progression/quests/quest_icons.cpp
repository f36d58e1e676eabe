/*
 * Turns ids into sprite names, so that "daily" gives "quest_icons/daily", and passes loads to the
 * bundle singleton, or calls back before Load returns when that singleton is absent.
 */
#include "progression/quests/quest_icons.h"

#include "app_services/bundles/assets_in_disk.h"

namespace zubo {

std::string QuestIcons::QuestIconName(std::string_view questId) {
  return "quest_icons/" + std::string(questId);
}

std::string QuestIcons::AchievementIconName(std::string_view achievementId) {
  return "achievement_icons/" + std::string(achievementId);
}

void QuestIcons::Load(std::string name, std::function<void(engine::Sprite)> callback) {
  if (!AssetsInDisk::Instance) {
    callback(engine::Sprite());
    return;
  }
  AssetsInDisk::Instance->LoadSprite(std::move(name), std::move(callback));
}

}  // namespace zubo
