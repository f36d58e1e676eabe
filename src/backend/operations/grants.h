// Giving things to an account, with everything that follows from it.
#pragma once

#include "backend/servers/turn.h"

namespace zubo::backend {

// The client repeats this on its own copy, boosts included, so replies carry `reward` unchanged.
void GrantReward(Turn& turn, Account& account, const Reward& reward);

// Keeps a reward until the player claims it, and tells the player.
void PutAside(Turn& turn, Account& account, const UnclaimedRewardKey& key, const Reward& reward);

// Call it whenever the level may have risen.
void OpenWhatTheLevelAllows(Turn& turn, Account& account);

}  // namespace zubo::backend
