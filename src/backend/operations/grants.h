// Giving things to an account, with everything that follows from it.
#pragma once

#include "backend/servers/turn.h"

namespace zubo::backend {

// The client repeats this on its own copy, boosts included, so replies carry `reward` unchanged.
void GrantReward(Turn& turn, Account& account, const Reward& reward);

// Puts the spell cards of `goods` into the account and its deck, and its items into the wardrobe,
// and nothing else of it. The client follows as it does a claimed reward, which is the one grant
// that it takes unasked.
void GiveCardsAndItems(Turn& turn, Account& account, const Reward& goods);

// Keeps a reward until the player claims it, and tells the player.
void PutAside(Turn& turn, Account& account, const UnclaimedRewardKey& key, const Reward& reward);

// For an account that is already at the online level when it logs in, as when the level of online
// play was lowered. The login's reply carries the account, so nothing else is sent.
void GiveStarterCardsAtLogin(Turn& turn, Account& account);

// Call it whenever the level may have risen.
void OpenWhatTheLevelAllows(Turn& turn, Account& account);

}  // namespace zubo::backend
