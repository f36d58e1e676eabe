// What a race costs an account, and what it brings.
//
// The client takes the fee and claims the prize by itself, so no message tells of either.
#pragma once

#include "backend/servers/turn.h"
#include "models/enums/op_result.h"

namespace zubo::backend {

// `Success` when the player has the level, the energy, and a ticket or the fee.
OpResult CheckEntry(Turn& turn, Account& account, LeagueId league);

// A ticket if there is one. The energy goes by a request of its own.
void TakeEntranceFee(Turn& turn, Account& account, LeagueId league);

// The winner's place is 0.
void CreditPlace(Turn& turn, Account& account, LeagueId league, std::size_t place);

// Pushes the part of the current leaderboard that lies around the player.
void SendNewRank(Turn& turn, Account& account);

}  // namespace zubo::backend
