// Linking an account to the social network or the game service.
#pragma once

#include "models/account/account_info.h"
#include "models/enums/op_result.h"

namespace zubo {

// The type that follows from the ids which the profile holds.
AccountType GetNewAccountType(const PlayerProfile& profile);

// Applies the outcome of a conversion: `id` becomes the profile's id on the service that `service`
// names (`Facebook` or `GameService`), and the account's type follows; a link to the social network
// shows its picture, and an empty id unlinks. Any result but `Success` changes nothing and gives
// false.
bool ApplyAccountConversion(OpResult result, AccountType service, const std::string& id,
                            PlayerProfile& profile, AccountInfo& account);

}  // namespace zubo
