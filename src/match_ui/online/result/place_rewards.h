// What a finishing place wins in a league, for the screens after an online race.
#pragma once

#include "models/catalogue/league.h"
#include "models/enums/league_enums.h"

namespace zubo {

struct Reward;

// Null for a board that belongs to no league, or that the configuration lacks.
const League* LeagueOfBoard(LeaderboardId board);
// Null when the league is null or pays nothing at that place, 0 being the winner.
const Reward* PlaceReward(const League* league, int place);

}  // namespace zubo
