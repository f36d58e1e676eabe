/*
 * Compares each boost's expiry with the given time; a boost that ends exactly at `now` is already
 * over.
 */
#include "models/account/account_helper.h"

namespace zubo::AccountHelper {

bool IsDoubleXpActive(DateTime now, const AccountInfo& account, const PlayerProfile& profile) {
  return profile.IsVip || account.DoubleXpExpire > now;
}

bool IsDoubleEnergyActive(DateTime now, const AccountInfo& account, const PlayerProfile& profile) {
  return profile.IsVip || account.DoubleEnergyExpire > now;
}

bool IsRemoveAdsActive(DateTime now, const AccountInfo& account, const PlayerProfile& profile) {
  return profile.IsVip || account.RemoveAdsExpire > now;
}

// The profile is unnamed because it plays no part: VIP status does not double soft currency.
bool IsDoubleSoftCurrencyActive(DateTime now, const AccountInfo& account, const PlayerProfile&) {
  return account.DoubleSoftCurrencyExpire > now;
}

}  // namespace zubo::AccountHelper
