/*
 * Works out tiers, claims and displayed progress from one running count. `Threshold` joins the
 * sub-targets and the task's own target into one ladder, on which the index, width and display
 * methods build. Rewards are claimed through `RewardClaims`, separately from reaching the tiers.
 * After reading from the wire, `Bind` must supply the definition before any of the tier methods is
 * used.
 */
#include "models/quests/achievement.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "foundation/log/qen_log.h"
#include "models/quests/task_utilities.h"
#include "models/wire/wire.h"

namespace zubo {

namespace {

const QenLog Log("AchievementProgress", DebugLevels::Debug);

std::string MissingDefinition(AchievementId id) {
  return fmt::format("Given AchievementId: {} does not exist in the config.", id);
}

}  // namespace

void AchievementDefinition::Fields(Wire& wire) {
  wire(Id, TaskField{Task}, Rewards, SubTargets, IsCumulative);
}

AchievementProgress::AchievementProgress(const AchievementDefinition& definition)
    : Id(definition.Id), RewardClaims(definition.Rewards.size()), _definition(definition) {}

bool AchievementProgress::Bind(const AchievementDefinitions& definitions) {
  const AchievementDefinition* definition = definitions.Find(Id);
  if (!definition) {
    Log.Error(MissingDefinition(Id));
    return false;
  }
  // Copies the definition, so the progress does not depend on the map's lifetime. A failed lookup
  // leaves an earlier definition in place.
  _definition = *definition;
  return true;
}

const AchievementDefinition& AchievementProgress::Definition() const {
  if (!_definition) {
    throw std::out_of_range(MissingDefinition(Id));
  }
  return *_definition;
}

int AchievementProgress::PreviousTargetIndex() const {
  // Only completion yields the last tier, because the overload that takes a value stops one short
  // of it.
  return IsCompleted() ? LastTier() : PreviousTargetIndex(Progress);
}

int AchievementProgress::PreviousTargetIndex(std::uint32_t progress) const {
  return NextTargetIndex(progress) - 1;
}

int AchievementProgress::NextTargetIndex(std::uint32_t progress) const {
  int tier = 0;
  // With sub-targets 10 and 50 and a target of 100, a progress of 60 passes tiers 0 and 1 and
  // gives 2. Reaching a threshold exactly passes it, and the result stays at the last tier however
  // high the progress.
  while (tier < LastTier() && Threshold(tier) <= progress) {
    ++tier;
  }
  return tier;
}

std::uint32_t AchievementProgress::NextTarget(std::uint32_t progress) const {
  return Threshold(NextTargetIndex(progress));
}

std::uint32_t AchievementProgress::PreviousTarget() const {
  // The cap keeps a finished achievement showing its last step. In the 10, 50, 100 example, a
  // progress of 100 is displayed as 50 of 50; with 100 as the origin it would be 0 of 0.
  return Threshold(std::min(PreviousTargetIndex(), LastTier() - 1));
}

std::uint32_t AchievementProgress::PreviousInterval() const {
  return Width(PreviousTargetIndex(Progress));
}

int AchievementProgress::NextClaimIndex() const {
  const auto leading = std::ranges::find(RewardClaims, false) - RewardClaims.begin();
  // When every flag is set, the search ends one past the last flag, and the cap brings it back to
  // the last tier.
  return std::min(static_cast<int>(leading), LastTier());
}

AchievementRewardKey AchievementProgress::NextClaimKey() const {
  return {Id, static_cast<std::uint8_t>(NextClaimIndex())};
}

Currency AchievementProgress::NextReward() const {
  const int tier = NextClaimIndex();
  // The configuration may list fewer rewards than tiers, so the index is checked before use.
  if (std::cmp_greater_equal(tier, Rewards().size())) {
    Log.Error(fmt::format("Achievement {} has no reward for tier {}.", Id, tier));
    return {};
  }
  return Rewards()[tier];
}

std::uint32_t AchievementProgress::UnclaimedIntervalStart() const {
  return Threshold(NextClaimIndex() - 1);
}

std::uint32_t AchievementProgress::UnclaimedInterval() const { return Width(NextClaimIndex()); }

bool AchievementProgress::ReadyForClaim() const {
  return PreviousTargetIndex() >= NextClaimIndex();
}

int AchievementProgress::AvailableRewardCount() const {
  const auto claimed = static_cast<int>(std::ranges::count(RewardClaims, true));
  // Tiers reached less tiers claimed: with tier 1 reached and one claim made, 1 + 1 - 1 leaves
  // one. The floor of 0 matters because `MarkClaimed` does not require a tier to be reached.
  return ReadyForClaim() ? std::max(0, PreviousTargetIndex() + 1 - claimed) : 0;
}

bool AchievementProgress::IsClaimed() const {
  return std::ranges::find(RewardClaims, false) == RewardClaims.end();
}

bool AchievementProgress::MarkClaimed(int tier) {
  if (tier < 0 || std::cmp_greater_equal(tier, RewardClaims.size())) {
    Log.Error(fmt::format("Achievement {} has no tier {}.", Id, tier));
    return false;
  }
  RewardClaims[tier] = true;
  return true;
}

std::uint32_t AchievementProgress::DisplayProgress() const { return Progress - DisplayOrigin(); }

std::uint32_t AchievementProgress::DisplayTarget() const {
  return NextTarget(Progress) - DisplayOrigin();
}

float AchievementProgress::GetProgressPercentageInDecimal() const {
  return Definition().IsCumulative ? TaskProgress::GetProgressPercentageInDecimal()
                                   : GetProgressPercentageInDecimal(Progress);
}

float AchievementProgress::GetProgressPercentageInDecimal(std::uint32_t progress) const {
  const int tier = NextTargetIndex(progress);
  // The subtraction cannot wrap, since `NextTargetIndex` only moves past thresholds that the
  // progress has met. In the example, 60 gives (60 - 50) / 50, or 0.2.
  return static_cast<float>(progress - Threshold(tier - 1)) / static_cast<float>(Width(tier));
}

void AchievementProgress::Fields(Wire& wire) { wire(Progress, Id, RewardClaims); }

int AchievementProgress::LastTier() const { return static_cast<int>(SubTargets().size()); }

std::uint32_t AchievementProgress::Threshold(int tier) const {
  // Lets callers ask for the tier before the first, so tier 0 starts at 0 and its width is its
  // whole threshold.
  if (tier <= NoTier) {
    return 0;
  }
  return tier < LastTier() ? SubTargets()[tier] : Task().TargetValue;
}

std::uint32_t AchievementProgress::Width(int tier) const {
  // Unsigned, so the thresholds must ascend.
  return Threshold(tier) - Threshold(tier - 1);
}

std::uint32_t AchievementProgress::DisplayOrigin() const {
  return Definition().IsCumulative ? 0 : PreviousTarget();
}

}  // namespace zubo
