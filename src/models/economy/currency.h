// An amount of the game's currencies: a price, a prize or what a player holds.
#pragma once

#include "models/common/record.h"

namespace zubo {

// Sums wrap at the width of each field.
struct Currency {
  // Bananas.
  std::uint32_t Soft = 0;
  // Crystals.
  std::uint32_t Hard = 0;
  // Badges.
  std::int32_t Pvp = 0;
  // Ads to watch and players to invite, as a price.
  std::uint8_t WatchAd = 0;
  std::uint8_t InvitePlayer = 0;
  // Marks a price as meant for VIP players. Holdings gain the mark by earning it and lose it by
  // paying it.
  bool IsVip = false;

  // The VIP mark takes no part in these two.
  bool IsEnoughFor(const Currency& target) const;
  bool HasValue() const;

  // False, and no change, when this is not enough.
  bool Spend(Currency target);
  void Earn(const Currency& target);

  // Raises every amount that is set.
  void ApplyBonus(std::uint32_t bonusAmount);

  bool operator==(const Currency&) const = default;

  void Fields(Wire& wire);
};

}  // namespace zubo
