// The weighted draw of a spell card.
#pragma once

#include <array>

#include "engine/core/random.h"
#include "models/catalogue/spell.h"

namespace zubo {

// A card of rarity `Common` can be any spell, with the humbler ones weighted down in the better
// containers. A `Rare` or `Epic` card is always a spell of just that rarity.
class SpellDropTable {
 public:
  explicit SpellDropTable(const OrderedMap<SpellId, Spell>& spells);

  // These throw `std::out_of_range` for a rarity that does not exist.
  std::uint16_t TotalWeight(Rarity containerRarity, Rarity cardRarity) const;
  // The spell on which a roll below the total weight falls; `None` when nothing has any weight.
  SpellId SpellAt(Rarity containerRarity, Rarity cardRarity, int roll) const;
  SpellId Draw(Rarity containerRarity, Rarity cardRarity, engine::Random& random) const;

 private:
  static constexpr std::size_t RarityCount = 3;

  struct Cell {
    std::uint16_t Total = 0;
    OrderedMap<SpellId, std::uint16_t> Weights;

    void Add(SpellId id, std::uint16_t weight);
  };

  const Cell& CellOf(Rarity containerRarity, Rarity cardRarity) const;

  std::array<std::array<Cell, RarityCount>, RarityCount> _cells;
};

namespace SpellHelpers {

// Draws from one table for the whole run, which is built from the `spells` of the first call.
SpellId ChooseRandomSpellCard(const OrderedMap<SpellId, Spell>& spells, Rarity containerRarity,
                              Rarity cardRarity);

}  // namespace SpellHelpers

}  // namespace zubo
