/*
 * Records the linking or unlinking of an outside service in a player's profile and derives the
 * account type from which of the two user ids are filled in.
 */
#include "models/account/account_conversion.h"

namespace zubo {

AccountType GetNewAccountType(const PlayerProfile& profile) {
  const bool hasGameService = !profile.GameServiceUserId.empty();
  if (profile.PlatformUserId.empty()) {
    return hasGameService ? AccountType::GameService : AccountType::Guest;
  }
  return hasGameService ? AccountType::FacebookAndGameService : AccountType::Facebook;
}

// A failed result changes nothing. An empty id unlinks: with both ids set, an empty one for
// Facebook leaves GameService.
bool ApplyAccountConversion(OpResult result, AccountType service, const std::string& id,
                            PlayerProfile& profile, AccountInfo& account) {
  if (result != OpResult::Success) {
    return false;
  }
  if (service == AccountType::Facebook) {
    profile.PlatformUserId = id;
    // A player linked to the social network shows its picture, until the link goes.
    profile.UseProfilePic = !id.empty();
  } else if (service == AccountType::GameService) {
    profile.GameServiceUserId = id;
  }
  // Must follow the id changes, as the type is read from them.
  account.AccountType = GetNewAccountType(profile);
  return true;
}

}  // namespace zubo
