// Currencies together with energy: what a player holds, earns or spends.
#pragma once

#include "engine/core/event.h"
#include "models/common/record.h"
#include "models/economy/currency.h"

namespace zubo {

struct Resource {
  zubo::Currency Currency;
  std::uint8_t Energy = 0;
  // One refill fills the energy to its maximum.
  std::uint8_t EnergyRefillCount = 0;

  // Raised after the change, with what was earned or spent. Copying a record moves no subscriber,
  // and subscribing changes nothing of it, so a reader of the record may listen.
  mutable engine::Event<const Resource&> ResourceEarned{};
  mutable engine::Event<const Resource&> ResourceSpent{};

  bool HasValue() const;
  bool IsEnoughFor(const Resource& target) const;
  bool IsEnoughFor(const zubo::Currency& target) const;

  // False, with no change and no event, when this is not enough.
  bool Spend(const Resource& target);
  bool Spend(const zubo::Currency& target);

  // Returns what was really earned: energy stops at the maximum, and holdings above it stay.
  Resource Earn(Resource target, std::uint8_t maximumEnergy);
  void Earn(const zubo::Currency& target);

  // Lowers the energy of `target` to what still fits below the maximum.
  void ModifyTargetWithMaxLimits(Resource& target, std::uint8_t maximumEnergy) const;

  // Raises the currencies that are set, but neither energy nor refills.
  void ApplyBonus(std::uint32_t bonusAmount);

  bool operator==(const Resource&) const = default;

  void Fields(Wire& wire);
};

}  // namespace zubo
