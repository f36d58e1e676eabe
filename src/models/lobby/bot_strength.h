// How strong the bots that fill a race's empty places are, by the league raced in: from 0, the
// weakest, to 100, the strongest.
#pragma once

#include <cstdint>

#include "models/enums/league_enums.h"

namespace zubo {

struct BotStrengths {
  int Least = 0;
  int Most = 0;
};

// A newcomer in the first league, swinging to a plain beat, outruns one of them in most races;
// in the highest none of them loses to that.
constexpr BotStrengths BotStrengthsOf(LeagueId league) {
  switch (league) {
    case LeagueId::Amateur: return {0, 10};
    case LeagueId::Novice: return {10, 35};
    case LeagueId::Professional: return {40, 65};
    case LeagueId::Legendary: return {55, 85};
    case LeagueId::Fantastic: return {80, 100};
  }
  return {0, 100};
}

}  // namespace zubo
