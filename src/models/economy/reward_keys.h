// The keys that name a reward which can be claimed.
#pragma once

#include <type_traits>

#include "models/common/record.h"
#include "models/enums/quest_enums.h"
#include "models/enums/reward_enums.h"

namespace zubo {

struct UnclaimedRewardKey {
  zubo::RewardSource RewardSource{};
  // For a leaderboard prize: the `LeaderboardId`, and the rank reached.
  std::uint8_t SourceSubIdentifier = 0;
  std::uint8_t SecondaryIdentifier = 0;

  // The sub identifier as the number or enumeration that the source gives it.
  template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
  T GetSourceSubIdentifier() const {
    return static_cast<T>(SourceSubIdentifier);
  }

  std::string ToString() const;

  bool operator==(const UnclaimedRewardKey&) const = default;

  void Fields(Wire& wire);
};

// The index after the last quest of the daily set names the reward of the whole set.
struct QuestRewardKey : UnclaimedRewardKey {
  static constexpr std::uint8_t QuestTypeMask = 127;

  explicit QuestRewardKey(std::uint8_t sourceSubIdentifier = 0);
  QuestRewardKey(bool isDaily, std::uint8_t index);

  bool IsDailyQuest() const { return SourceSubIdentifier > QuestTypeMask; }
  std::uint8_t Index() const { return SourceSubIdentifier & QuestTypeMask; }
};

struct AchievementRewardKey {
  AchievementId Id{};
  // The tier.
  std::uint8_t Index = 0;

  std::string ToString() const;

  bool operator==(const AchievementRewardKey&) const = default;

  void Fields(Wire& wire);
};

}  // namespace zubo
