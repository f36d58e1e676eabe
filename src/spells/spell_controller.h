// Runs the spells of a match.
#pragma once

#include "foundation/prelude.h"
#include "models/enums/spell_enums.h"

namespace zubo {

// TODO(SpellController): executing spells.
class SpellController : public Component {
 public:
  virtual void UseSpell(SpellId /*spellId*/) {}
};

}  // namespace zubo
