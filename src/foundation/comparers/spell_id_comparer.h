// The order of a spell deck: the rarer first, then the one that drops less often, then the higher
// id.
#pragma once

#include <tuple>

#include "models/catalogue/spell.h"
#include "models/common/ordered_map.h"

namespace zubo {

// `std::ranges::sort(deck, SpellIdComparer{config.Spells})`. Throws for a spell that is not there.
struct SpellIdComparer {
  const OrderedMap<SpellId, Spell>& Spells;

  bool operator()(SpellId x, SpellId y) const {
    const Spell& a = Spells.At(x);
    const Spell& b = Spells.At(y);
    return std::tie(b.Rarity, a.DropRate, y) < std::tie(a.Rarity, b.DropRate, x);
  }
};

}  // namespace zubo
