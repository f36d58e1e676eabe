/*
 * Decides when a product expires, what it grants and how it is serialized.
 */
#include "models/catalogue/product.h"

#include <fmt/format.h>

#include "models/common/letter_case.h"
#include "models/wire/wire.h"

namespace zubo {

bool BaseProduct::IsExpired(DateTime serverNow) const {
  // The exact moment of `ExpireDate` already counts as expired.
  return ValidForHours != 0 && ExpireDate <= serverNow;
}

PremiumReward BaseProduct::RewardWithBonus() const {
  PremiumReward reward = Reward;
  if (BonusAmount > 0) {
    reward.ApplyBonus(BonusAmount);
  }
  return reward;
}

void BaseProduct::Fields(Wire& wire) {
  wire(Reward, LevelRequirement, BonusAmount, OneTimeOnly, ValidForHours, StartDate, ExpireDate,
       DiscountPercentage, IsOffer);
}

std::string InAppProduct::ItemKey() const {
  return FoldCase(fmt::format("qx2_{}", InAppProductType));
}

bool InAppProduct::IsAutoRenewableSubscription() const {
  return InAppProductType == InAppProductType::Weekly;
}

void InAppProduct::Fields(Wire& wire) {
  // This `Fields` hides the one of the base and is not virtual, so without the explicit call the
  // shared fields would be left out.
  BaseProduct::Fields(wire);
  wire(InAppProductType);
}

void StoreProduct::Fields(Wire& wire) {
  BaseProduct::Fields(wire);
  wire(Price, StoreProductType);
}

}  // namespace zubo
