// Everything in the files under `config/`: what the clients are sent, and what only a server needs.
#pragma once

#include "engine/storage/assets.h"
#include "models/campaign/stage_scoring.h"
#include "models/config/game_config.h"
#include "models/quests/daily_quest.h"

namespace zubo {

struct NewAccountConfig {
  // With full energy.
  zubo::Resource Resource;
  // For leaving level 1, where the formula gives nothing.
  std::int32_t ExperienceRequirement = 0;
};

struct ServerConfig {
  // Each leaderboard's `ExpiresAt` is one reset of its schedule, long past; see `NextReset`.
  GameConfig Game;

  NewAccountConfig NewAccount;
  CampaignRewards Campaign;
  std::uint8_t QuestsPerDay = 0;
  OrderedMap<QuestId, QuestDefinition> Quests;
  std::vector<QuestRewardDefinition> DailyQuestRewards;
  // For each race map of an episode, how many positions it has for spell boxes.
  OrderedMap<EpisodeType, std::vector<std::uint8_t>> RaceBoxPositions;

  // The quests meant for a player level: never fewer than `QuestsPerDay`.
  std::vector<QuestDefinition> QuestsFor(std::uint8_t playerLevel) const;
};

// Throws `ConfigError`, a `std::runtime_error` that names the file and the field, for a
// configuration that the game could not be played with. Any thread may call these.
ServerConfig LoadServerConfig(const engine::AssetSource& assets);

// The configuration that ships with the game.
ServerConfig LoadServerConfig();

}  // namespace zubo
