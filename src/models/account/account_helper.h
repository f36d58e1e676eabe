// Which of an account's timed boosts are in force. Callers pass the server's time.
#pragma once

#include "models/account/account_info.h"

namespace zubo::AccountHelper {

// A VIP has these three at all times.
bool IsDoubleXpActive(DateTime now, const AccountInfo& account, const PlayerProfile& profile);
bool IsDoubleEnergyActive(DateTime now, const AccountInfo& account, const PlayerProfile& profile);
bool IsRemoveAdsActive(DateTime now, const AccountInfo& account, const PlayerProfile& profile);

bool IsDoubleSoftCurrencyActive(DateTime now, const AccountInfo& account,
                                const PlayerProfile& profile);

}  // namespace zubo::AccountHelper
