// What a spell's effect tells the racers and the match: whom it reached, and when its animation
// ended.
#pragma once

#include "foundation/prelude.h"
#include "models/enums/spell_enums.h"

namespace zubo {

struct SpellEvents {
  // With the caster, the spell, the affected user and, if there is one, where it shows.
  static inline Event<int64_t, SpellId, int64_t, Object*> EffectedFromSpell;
  static inline Event<SpellId> SpellAnimationEnded;
};

}  // namespace zubo
