/*
 * Sums the counts in a player's match and spell maps, picks the largest and passes the fields to
 * the wire.
 */
#include "models/account/pvp_stats.h"

#include "models/wire/wire.h"

namespace zubo {

namespace {

template <class Key>
std::int32_t Total(const OrderedMap<Key, std::uint16_t>& counts) {
  std::int32_t total = 0;
  for (const auto& [key, count] : counts) {
    total += count;
  }
  return total;
}

// The search starts from a zeroed key with count 0 and replaces it only for a strictly higher
// count. With counts 3, 5, 5 the second entry wins, and entries counted 0 are never chosen.
template <class Key>
Key Favorite(const OrderedMap<Key, std::uint16_t>& counts) {
  std::pair<Key, std::uint16_t> best{};
  for (const auto& entry : counts) {
    if (entry.second > best.second) {
      best = entry;
    }
  }
  return best.first;
}

}  // namespace

std::int32_t PvpStats::TotalMatchesPlayed() const { return Total(Matches); }

std::int32_t PvpStats::TotalSpellsUsed() const { return Total(Spells); }

LeagueId PvpStats::FavoriteLeague() const { return Favorite(Matches); }

SpellEffectType PvpStats::FavoriteSpellType() const { return Favorite(Spells); }

void PvpStats::Fields(Wire& wire) { wire(Matches, Spells, RecentMatchRankings); }

}  // namespace zubo
