// All that the backend keeps about one player.
#pragma once

#include <cstdint>
#include <vector>

#include "models/account/account_info.h"
#include "models/account/player_profile.h"

namespace zubo::backend {

using UserId = std::int64_t;

// Lower ids are the bots'.
inline constexpr UserId FirstPlayerId = 1000;

// It is stored in its wire form, so a change of its fields needs a new schema version.
struct Account {
  PlayerProfile Profile;
  AccountInfo Info;

  std::vector<UserId> Friends;
  std::vector<UserId> SentInvitations;
  std::vector<UserId> ReceivedInvitations;

  // An offer is made once, whether it is then bought or missed.
  std::vector<InAppProductType> InAppOffersMade;
  std::vector<StoreProductType> StoreOffersMade;
  bool HadStarterCards = false;

  // Of the last login.
  double ClientVersion = 0;

  UserId Id() const { return Profile.UserId; }

  void Fields(Wire& wire);
};

}  // namespace zubo::backend
