// An account's statistics of online races.
#pragma once

#include "models/common/record.h"
#include "models/enums/league_enums.h"
#include "models/enums/spell_enums.h"

namespace zubo {

struct PvpStats {
  OrderedMap<LeagueId, std::uint16_t> Matches;
  OrderedMap<SpellEffectType, std::uint16_t> Spells;
  std::vector<std::uint8_t> RecentMatchRankings;

  std::int32_t TotalMatchesPlayed() const;
  std::int32_t TotalSpellsUsed() const;

  // The first with the highest count. Zero, which names no league, when nothing was counted.
  LeagueId FavoriteLeague() const;
  SpellEffectType FavoriteSpellType() const;

  void Fields(Wire& wire);
};

}  // namespace zubo
