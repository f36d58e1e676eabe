// Makes the view sway for a while. Its copy lies under the camera of every client but the caster's.
#pragma once

#include "spells/spell_base.h"

namespace zubo {

class DrunkSpell final : public SpellBase {
 public:
  DrunkSpell() : SpellBase("DrunkSpell") {}

  void StartSpell() override;
  void StopSpell(bool /*force*/) override { FinishSpellAnimation(); }

 private:
  void OnDisable() override;
  void FireAffectedFromSpell();
  Routine DrunkSequence();
  void SetSwaying(bool isSwaying) const;
};

}  // namespace zubo
