// How the copy of each spell effect is made, with its looks.
#pragma once

#include "spells/spell_base.h"

namespace zubo {

struct SpellTemplate {
  SpellBaseType Type;
  // Fills an inactive object, whose units are those of the world.
  SpellBase& (*Build)(Object& object);
};

// Null for an effect that has none.
const SpellTemplate* FindSpellTemplate(SpellEffectType effectType);

}  // namespace zubo
