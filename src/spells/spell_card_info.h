// A kind of spell card that the player owns, as the screens show it.
#pragma once

#include <optional>

#include "foundation/prelude.h"
#include "models/catalogue/spell.h"

namespace zubo {

struct SpellCardInfo {
  // -1 for an empty info, and otherwise the rarity.
  int Level() const {
    if (!Spell) return -1;
    return IsDefined(Spell->Rarity) ? ToUnderlying(Spell->Rarity) : 0;
  }
  std::string TitleText() const { return Spell ? NameOf(Spell->EffectType) : ""; }

  std::optional<zubo::Spell> Spell;
  Color AccentColor;
  uint16_t Quantity = 0;
};

}  // namespace zubo
