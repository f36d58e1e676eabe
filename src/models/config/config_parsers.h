// How each record is written in the configuration files, and what it must satisfy by itself.
//
// A catalogue is an object with one member for each id, from which an entry takes its own id.
#pragma once

#include "models/config/config_node.h"
#include "models/config/server_config.h"

namespace zubo {

void Parse(const ConfigNode& node, Currency& currency);
void Parse(const ConfigNode& node, Reward& reward);
void Parse(const ConfigNode& node, PremiumReward& reward);

void Parse(const ConfigNode& node, Equipment& equipment);
void Parse(const ConfigNode& node, Stage& stage);
void Parse(const ConfigNode& node, PowerUp& powerUp);
void Parse(const ConfigNode& node, InAppProduct& product);
void Parse(const ConfigNode& node, StoreProduct& product);
void Parse(const ConfigNode& node, League& league);
void Parse(const ConfigNode& node, Leaderboard& leaderboard);
void Parse(const ConfigNode& node, Spell& spell);
void Parse(const ConfigNode& node, CardPack& pack);

void Parse(const ConfigNode& node, TaskPtr& task);
void Parse(const ConfigNode& node, AchievementDefinition& achievement);
void Parse(const ConfigNode& node, QuestDefinition& quest);
void Parse(const ConfigNode& node, QuestRewardDefinition& definition);

}  // namespace zubo
