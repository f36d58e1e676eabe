// The messages that grant rewards: for ads, quests and achievements, and those put aside.
#pragma once

#include <utility>

#include "models/economy/reward.h"
#include "models/economy/reward_keys.h"
#include "models/enums/store_enums.h"
#include "models/quests/daily_quest.h"

namespace zubo {

// The member hides the enum's name inside the struct, hence the `zubo::` before the type.
struct StartWatchAdRequest {
  zubo::AdReason AdReason{};

  void Fields(Wire& wire);
};

struct WatchedAdResponse {
  zubo::AdReason AdReason{};
  zubo::Reward Reward;

  void Fields(Wire& wire);
};

struct RefreshDailyQuestResponse {
  DailyQuest Quest;

  void Fields(Wire& wire);
};

struct QuestRewardClaimResponse {
  // An index equal to the number of quests names the whole daily set, as `DailyQuest::MarkClaimed`
  // reads it.
  QuestRewardKey QuestKey;
  zubo::Reward Reward;

  void Fields(Wire& wire);
};

struct AchievementRewardClaimResponse {
  AchievementRewardKey AchievementKey;
  // A single `Currency`, like the entries of `AchievementDefinition::Rewards`, not a full
  // `Reward`.
  Currency Reward;

  void Fields(Wire& wire);
};

struct UnclaimedRewardGivenEvent {
  std::pair<UnclaimedRewardKey, Reward> UnclaimedRewardContainer;

  void Fields(Wire& wire);
};

}  // namespace zubo
