/*
 * Tests, spends, earns and raises amounts field by field. `Spend` first has `IsEnoughFor` compare
 * all five amounts, so a payment is made whole or not at all.
 */
#include "models/economy/currency.h"

#include "models/common/wrapping.h"
#include "models/wire/wire.h"

namespace zubo {

bool Currency::IsEnoughFor(const Currency& target) const {
  return Soft >= target.Soft && Hard >= target.Hard && Pvp >= target.Pvp &&
         WatchAd >= target.WatchAd && InvitePlayer >= target.InvitePlayer;
}

bool Currency::HasValue() const {
  // Badges are signed, and a negative number of them is no value.
  return Soft != 0 || Hard != 0 || Pvp > 0 || WatchAd != 0 || InvitePlayer != 0;
}

bool Currency::Spend(Currency target) {
  if (!IsEnoughFor(target)) {
    return false;
  }
  Soft -= target.Soft;
  Hard -= target.Hard;
  Pvp = WrappingSubtract(Pvp, target.Pvp);
  WatchAd -= target.WatchAd;
  InvitePlayer -= target.InvitePlayer;
  // Paying a VIP price uses up the mark; a price without it leaves the mark as it was.
  IsVip = IsVip && !target.IsVip;
  return true;
}

void Currency::Earn(const Currency& target) {
  Soft += target.Soft;
  Hard += target.Hard;
  Pvp = WrappingAdd(Pvp, target.Pvp);
  WatchAd += target.WatchAd;
  InvitePlayer += target.InvitePlayer;
  IsVip = IsVip || target.IsVip;
}

void Currency::ApplyBonus(std::uint32_t bonusAmount) {
  AddIfPositive(bonusAmount, Soft, Hard, Pvp, WatchAd, InvitePlayer);
}

void Currency::Fields(Wire& wire) { wire(Soft, Hard, Pvp, WatchAd, InvitePlayer, IsVip); }

}  // namespace zubo
