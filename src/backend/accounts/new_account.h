// What a player starts with.
#pragma once

#include "backend/accounts/account.h"
#include "engine/core/random.h"
#include "models/config/server_config.h"

namespace zubo::backend {

// Its shop is stocked, and its offers made, by its first login.
Account NewAccount(UserId id, const ServerConfig& config, DateTime now, engine::Random& random);

// Quests that suit the player's level, for the rest of the day.
DailyQuest DrawDailyQuest(std::uint8_t playerLevel, const ServerConfig& config, DateTime now,
                          engine::Random& random);

}  // namespace zubo::backend
