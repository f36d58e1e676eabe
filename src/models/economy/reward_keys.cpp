/*
 * Builds the keys of claimable rewards and gives them a text and a wire form.
 */
#include "models/economy/reward_keys.h"

#include <fmt/format.h>

#include "models/wire/wire.h"

namespace zubo {

namespace {

// 127 + 1 = 128, the top bit of the byte, just above the bits of the index.
constexpr std::uint8_t DailyFlag = QuestRewardKey::QuestTypeMask + 1;

}  // namespace

std::string UnclaimedRewardKey::ToString() const {
  return fmt::format("{}_{}_{}", RewardSource, SourceSubIdentifier, SecondaryIdentifier);
}

void UnclaimedRewardKey::Fields(Wire& wire) {
  wire(RewardSource, SourceSubIdentifier, SecondaryIdentifier);
}

QuestRewardKey::QuestRewardKey(std::uint8_t sourceSubIdentifier)
    : UnclaimedRewardKey{RewardSource::Quest, sourceSubIdentifier} {}

// Daily index 3 becomes 128 | 3 = 131, from which `Index` gets 3 back. The mask keeps a larger
// index from setting the flag.
QuestRewardKey::QuestRewardKey(bool isDaily, std::uint8_t index)
    : QuestRewardKey(
          static_cast<std::uint8_t>((isDaily ? DailyFlag : 0) | (index & QuestTypeMask))) {}

std::string AchievementRewardKey::ToString() const {
  return fmt::format("Achievement_{}_{}", Id, Index);
}

void AchievementRewardKey::Fields(Wire& wire) { wire(Id, Index); }

}  // namespace zubo
