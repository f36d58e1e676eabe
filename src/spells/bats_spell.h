// Sends a flock of bats along the level, which cuts every rope that it touches.
#pragma once

#include "spells/spell_base.h"

namespace zubo {

// TODO(BatsSpell): the flock.
class BatsSpell : public SpellBase {
 public:
  static void CharacterSpelled(CharacterController& character);
};

}  // namespace zubo
