// Shields a racer for as long as it is in the protective bubble of an online race.
#pragma once

#include "spells/spell_base.h"

namespace zubo {

class TimelessShield final : public SpellBase {
 public:
  static inline Event<> TimelessShieldFaded;

  TimelessShield() : SpellBase("TimelessShield") {}

  void StartSpell() override { StartRoutine(ExecuteTimelessShield()); }
  void StopSpell(bool force) override;

 private:
  void OnAttach() override;
  void OnEnable() override;
  Routine ExecuteTimelessShield();
  void DestroyTimelessShield() { _shouldEnd = true; }

  // It may be set before the spell has started.
  bool _shouldEnd = false;
  StatusHold _shield;
};

}  // namespace zubo
