// A kind of spell card that the player owns, as the screens show it.
#pragma once

#include <optional>

#include "foundation/prelude.h"
#include "models/catalogue/spell.h"

namespace zubo {

struct SpellCardInfo {
  // An empty info, which holds no spell.
  SpellCardInfo() = default;
  SpellCardInfo(const zubo::Spell& spell, Color accentColor, uint16_t quantity)
      : Spell(spell), AccentColor(accentColor), Quantity(quantity) {}

  // -1 for an empty info, and otherwise the rarity.
  int Level() const {
    if (!Spell) return -1;
    return IsDefined(Spell->Rarity) ? ToUnderlying(Spell->Rarity) : 0;
  }
  std::string TitleText() const { return Spell ? NameOf(Spell->EffectType) : ""; }
  // Whether `a` goes before `b` by their spells; an empty info goes first.
  static bool SpellDropRateCompare(const SpellCardInfo& a, const SpellCardInfo& b) {
    if (!a.Spell || !b.Spell) return !a.Spell && b.Spell;
    return Spell::SpellDropRateCompare(*a.Spell, *b.Spell);
  }

  std::optional<zubo::Spell> Spell;
  Color AccentColor;
  uint16_t Quantity = 0;
  // Nothing fills it.
  std::string DescText;
};

}  // namespace zubo
