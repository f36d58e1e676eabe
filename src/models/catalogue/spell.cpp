/*
 * Orders spells for listing and passes spells and card packs to the wire.
 */
#include "models/catalogue/spell.h"

#include "models/wire/wire.h"

namespace zubo {

bool Spell::SpellDropRateCompare(const Spell& a, const Spell& b) {
  // Equal spells compare false, as sorting requires.
  return a.DropRate != b.DropRate ? a.DropRate < b.DropRate : a.Id > b.Id;
}

void Spell::Fields(Wire& wire) {
  wire(Id, EffectType, Rarity, PlayerAffection, DropRate, Cooldown, Duration, Effect);
}

void CardPack::Fields(Wire& wire) {
  wire(CardPackId, Price, LevelRequirement, MinRareCount, MinEpicCount, CardCount);
}

}  // namespace zubo
