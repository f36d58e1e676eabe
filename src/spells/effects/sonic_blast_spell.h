// Pushes the rivals near its caster away, and off their ropes. The caster's own copy only shows it.
#pragma once

#include "spells/spell_base.h"

namespace zubo {

class SonicBlastSpell final : public SpellBase {
 public:
  SonicBlastSpell() : SpellBase("SonicBlastSpell") {}

  void StartSpell() override;

 private:
  Routine PlayEffect();
  void ApplyForce(Vec2 origin);

  // A rival this far from the caster, or farther, is not pushed.
  float _effectRadius = 12;
};

}  // namespace zubo
