// What the store sells, for real money or for the game's own currencies.
#pragma once

#include "models/economy/reward.h"
#include "models/enums/store_enums.h"

namespace zubo {

struct BaseProduct {
  PremiumReward Reward;
  // Zero for any level.
  std::uint8_t LevelRequirement = 0;
  std::int32_t BonusAmount = 0;
  bool OneTimeOnly = false;
  // Zero for a product that never expires.
  std::uint16_t ValidForHours = 0;
  DateTime StartDate;
  DateTime ExpireDate;
  std::uint8_t DiscountPercentage = 0;
  // A timed offer rather than a permanent entry of the shop.
  bool IsOffer = false;

  bool IsExpired(DateTime serverNow) const;

  // What one purchase grants: a copy of the reward with the bonus applied.
  PremiumReward RewardWithBonus() const;

  void Fields(Wire& wire);
};

struct InAppProduct : BaseProduct {
  zubo::InAppProductType InAppProductType{};

  // The product's id in the platform's store.
  std::string ItemKey() const;
  bool IsAutoRenewableSubscription() const;

  void Fields(Wire& wire);
};

struct StoreProduct : BaseProduct {
  Currency Price;
  zubo::StoreProductType StoreProductType{};

  void Fields(Wire& wire);
};

}  // namespace zubo
