// A long-running goal with a reward for each of several tiers, and a player's progress in it.
#pragma once

#include <optional>

#include "models/economy/currency.h"
#include "models/economy/reward_keys.h"
#include "models/quests/task_progress.h"

namespace zubo {

struct AchievementDefinition {
  // The screens are built for this many.
  static constexpr int TierCount = 5;

  AchievementId Id{};
  // Its target is the threshold of the last tier.
  TaskPtr Task;
  // One for each tier.
  std::vector<Currency> Rewards;
  // The thresholds of the tiers before the last, ascending.
  std::vector<std::uint32_t> SubTargets;
  // Progress is shown from zero rather than from the last tier reached.
  bool IsCumulative = false;

  void Fields(Wire& wire);
};

using AchievementDefinitions = OrderedMap<AchievementId, AchievementDefinition>;

// The definition does not travel with the progress. After reading, `Bind` must hand it in; until
// then everything that needs it throws `std::out_of_range`.
class AchievementProgress final : public TaskProgress {
 public:
  static constexpr int NoTier = -1;

  AchievementProgress() = default;
  // An achievement that has just begun.
  explicit AchievementProgress(const AchievementDefinition& definition);

  // False, and a line in the log, when the configuration lacks this achievement.
  bool Bind(const AchievementDefinitions& definitions);
  bool HasDefinition() const { return _definition.has_value(); }
  const AchievementDefinition& Definition() const;

  const TaskBase& Task() const override { return *Definition().Task; }
  const std::vector<std::uint32_t>& SubTargets() const { return Definition().SubTargets; }
  const std::vector<Currency>& Rewards() const { return Definition().Rewards; }

  // The highest tier reached, or `NoTier`. Given a value, it leaves the last tier out.
  int PreviousTargetIndex() const;
  int PreviousTargetIndex(std::uint32_t progress) const;
  int NextTargetIndex(std::uint32_t progress) const;
  std::uint32_t NextTarget(std::uint32_t progress) const;

  // The threshold and the width of the highest tier reached, the last tier left out.
  std::uint32_t PreviousTarget() const;
  std::uint32_t PreviousInterval() const;

  // The tier that is claimed next: its number, key, reward, start and width.
  int NextClaimIndex() const;
  AchievementRewardKey NextClaimKey() const;
  Currency NextReward() const;
  std::uint32_t UnclaimedIntervalStart() const;
  std::uint32_t UnclaimedInterval() const;

  bool ReadyForClaim() const;
  int AvailableRewardCount() const;
  // Every tier.
  bool IsClaimed() const;

  // False, and a line in the log, for a tier that this achievement does not have.
  bool MarkClaimed(int tier);

  std::uint32_t DisplayProgress() const override;
  std::uint32_t DisplayTarget() const override;
  float GetProgressPercentageInDecimal() const override;
  float GetProgressPercentageInDecimal(std::uint32_t progress) const override;

  void Fields(Wire& wire);

  AchievementId Id{};
  // One flag for each tier.
  std::vector<bool> RewardClaims;

 private:
  int LastTier() const;
  std::uint32_t Threshold(int tier) const;
  std::uint32_t Width(int tier) const;
  std::uint32_t DisplayOrigin() const;

  std::optional<AchievementDefinition> _definition;
};

}  // namespace zubo
