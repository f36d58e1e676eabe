#include "spells/effects/timeless_shield.h"

#include "race/character/character_controller.h"
#include "spells/effects/spell_looks.h"

namespace zubo {

void TimelessShield::OnAttach() { SpellLooks::AddBubble(Host()).Tint = Color::Hex(0x9fe8ff); }

void TimelessShield::OnEnable() {
  SpellBase::OnEnable();
  if (AffectedCharacterController) {
    Target().BubbledDown.Subscribe(this, &TimelessShield::DestroyTimelessShield);
  }
}

Routine TimelessShield::ExecuteTimelessShield() {
  if (!HasTarget("ShieldSequence")) co_return;
  _shield = Target().Statuses().Hold(RacerStatus::Shielded);
  co_await Until([this] { return _shouldEnd; });
  StopSpell(false);
  TimelessShieldFaded.Raise();
  FinishSpellAnimation();
}

// Also when the match ends in the bubble, or the racer would start the next one shielded.
void TimelessShield::StopSpell(bool /*force*/) { _shield.Release(); }

}  // namespace zubo
