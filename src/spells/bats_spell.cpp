/*
 * Handles a character that the spell reaches by acting on its rope.
 */
#include "spells/bats_spell.h"

#include "race/character/character_controller.h"

namespace zubo {

void BatsSpell::CharacterSpelled(CharacterController& character) {
  if (!character.IsShielded) character.RemoveRope(true);
}

}  // namespace zubo
