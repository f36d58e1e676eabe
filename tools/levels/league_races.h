// A newcomer's plain beat raced against the bots of each league, on every race level.
#pragma once

#include <span>

#include "levels/rhythms.h"
#include "models/enums/league_enums.h"
#include "race/level_file/level_id.h"

namespace zubo::levels {

// Hold for 0.8 s and let go for 0.4 s, over and over: a player who has only learnt to swing.
inline constexpr Rhythm PlainBeat{.HoldSteps = 40, .ReleaseSteps = 20};
inline constexpr int LeagueRaceSeeds = 24;

// Where the beat came among itself and three bots of the league's strengths.
struct LeagueStanding {
  // The bots that it finished ahead of: one that never finishes is behind everyone.
  int BotsBeaten = 0;
};

LeagueStanding RaceBeatAgainstLeague(const LevelDefinition& level, LeagueId league, int seed);

// Prints, for each league, the share of races in which the beat outran at least one bot. True
// when it does so in most races of the first league, in none of the highest, and in no larger
// share of a league's races than of the one below it.
bool RaceBeatAgainstLeagues(std::span<const LevelId> ids, int jobs);

}  // namespace zubo::levels
