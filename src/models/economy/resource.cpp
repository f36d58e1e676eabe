/*
 * Tests and changes holdings of currencies and energy. `Spend` and `Earn` raise their event once
 * all fields are changed, and their `Currency` overloads go through the `Resource` ones, so they
 * raise it too.
 */
#include "models/economy/resource.h"

#include <algorithm>

#include "models/wire/wire.h"

namespace zubo {

bool Resource::HasValue() const {
  return Currency.HasValue() || Energy != 0 || EnergyRefillCount != 0;
}

bool Resource::IsEnoughFor(const Resource& target) const {
  return IsEnoughFor(target.Currency) && Energy >= target.Energy &&
         EnergyRefillCount >= target.EnergyRefillCount;
}

bool Resource::IsEnoughFor(const zubo::Currency& target) const {
  return Currency.IsEnoughFor(target);
}

bool Resource::Spend(const Resource& target) {
  if (!IsEnoughFor(target)) {
    return false;
  }
  // A copy, since the target may be these very holdings.
  const Resource spent{target.Currency, target.Energy, target.EnergyRefillCount};
  Currency.Spend(spent.Currency);
  Energy -= spent.Energy;
  EnergyRefillCount -= spent.EnergyRefillCount;
  ResourceSpent.Raise(spent);
  return true;
}

bool Resource::Spend(const zubo::Currency& target) { return Spend(Resource{target}); }

Resource Resource::Earn(Resource target, std::uint8_t maximumEnergy) {
  // Must precede the additions, since `target` is also what the event and the caller are told.
  ModifyTargetWithMaxLimits(target, maximumEnergy);
  Currency.Earn(target.Currency);
  Energy += target.Energy;
  EnergyRefillCount += target.EnergyRefillCount;
  ResourceEarned.Raise(target);
  return target;
}

// The current energy can serve as the maximum, because this target brings no energy.
void Resource::Earn(const zubo::Currency& target) { Earn(Resource{target}, Energy); }

void Resource::ModifyTargetWithMaxLimits(Resource& target, std::uint8_t maximumEnergy) const {
  // With 28 of 30 energy, a target of 5 is cut to 2. With 35 of 30 the room is 0, not -5.
  const int room = std::max(0, maximumEnergy - Energy);
  target.Energy = static_cast<std::uint8_t>(std::min<int>(target.Energy, room));
}

void Resource::ApplyBonus(std::uint32_t bonusAmount) { Currency.ApplyBonus(bonusAmount); }

void Resource::Fields(Wire& wire) { wire(Currency, Energy, EnergyRefillCount); }

}  // namespace zubo
