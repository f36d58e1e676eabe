/*
 * Builds a table of drop weights and draws spells from it. Each pair of container and card rarity
 * has a cell with its weights and their total; a roll is made against the total and then walked
 * through the weights. `ChooseRandomSpellCard` keeps one such table for all its calls.
 */
#include "models/catalogue/spell_drops.h"

#include <optional>

#include "engine/core/statics.h"

namespace zubo {

namespace {

using engine::ToUnderlying;

std::optional<SpellDropTable> totalSpellCardDropRates;
const engine::StaticReset Reset(totalSpellCardDropRates);

// Only spells humbler than the container are weighted down; the rest keep their full weight.
float Multiplier(Rarity containerRarity, Rarity spellRarity) {
  if (containerRarity == Rarity::Rare && spellRarity == Rarity::Common) {
    return 0.3F;
  }
  if (containerRarity == Rarity::Epic && spellRarity == Rarity::Common) {
    return 0.12F;
  }
  if (containerRarity == Rarity::Epic && spellRarity == Rarity::Rare) {
    return 0.6F;
  }
  return 1;
}

// The product must be rounded to a float before it is cut: 0.12F is a little below 0.12, so in
// double precision 25 * 0.12F would give 2.
std::uint16_t WeightAsCommonCard(Rarity containerRarity, const Spell& spell) {
  return static_cast<std::uint16_t>(static_cast<float>(spell.DropRate) *
                                    Multiplier(containerRarity, spell.Rarity));
}

}  // namespace

SpellDropTable::SpellDropTable(const OrderedMap<SpellId, Spell>& spells) {
  for (const Rarity container : engine::ValuesOf<Rarity>()) {
    // This index is not bounds-checked, so every `Rarity` value must stay below `RarityCount`.
    auto& row = _cells[ToUnderlying(container)];
    for (const auto& [id, spell] : spells) {
      // Every spell enters the common cell, and a rare or epic one also enters the cell of its own
      // rarity at its unreduced weight.
      row[ToUnderlying(Rarity::Common)].Add(id, WeightAsCommonCard(container, spell));
      if (spell.Rarity == Rarity::Rare || spell.Rarity == Rarity::Epic) {
        row[ToUnderlying(spell.Rarity)].Add(id, spell.DropRate);
      }
    }
  }
}

std::uint16_t SpellDropTable::TotalWeight(Rarity containerRarity, Rarity cardRarity) const {
  return CellOf(containerRarity, cardRarity).Total;
}

SpellId SpellDropTable::SpellAt(Rarity containerRarity, Rarity cardRarity, int roll) const {
  // Each spell owns a stretch of rolls as long as its weight. With weights 5, 3 and 2, a roll of 6
  // becomes 1 and then -2, so the second spell is drawn. A weight cut to 0 is never drawn, because
  // it cannot turn the roll negative.
  for (const auto& [id, weight] : CellOf(containerRarity, cardRarity).Weights) {
    roll -= weight;
    if (roll < 0) {
      return id;
    }
  }
  return SpellId::None;
}

SpellId SpellDropTable::Draw(Rarity containerRarity, Rarity cardRarity,
                             engine::Random& random) const {
  const int roll = random.Range(0, TotalWeight(containerRarity, cardRarity));
  return SpellAt(containerRarity, cardRarity, roll);
}

void SpellDropTable::Cell::Add(SpellId id, std::uint16_t weight) {
  // `Total` has to equal the sum of the weights, or rolls would miss spells or run past the last
  // one. It holds 16 bits, so a cell's weights may sum to 65535 at most.
  Total += weight;
  Weights.Add(id, weight);
}

const SpellDropTable::Cell& SpellDropTable::CellOf(Rarity containerRarity,
                                                   Rarity cardRarity) const {
  // `at` turns a rarity outside the table into an exception instead of a read out of bounds.
  return _cells.at(ToUnderlying(containerRarity)).at(ToUnderlying(cardRarity));
}

SpellId SpellHelpers::ChooseRandomSpellCard(const OrderedMap<SpellId, Spell>& spells,
                                            Rarity containerRarity, Rarity cardRarity) {
  if (!totalSpellCardDropRates) {
    totalSpellCardDropRates.emplace(spells);
  }
  return totalSpellCardDropRates->Draw(containerRarity, cardRarity, engine::Random::Shared());
}

}  // namespace zubo
