// Makes its target swing faster for a while.
#pragma once

#include "spells/spell_base.h"

namespace engine {
class ParticleSystem;
}

namespace zubo {

class SpeedUpSpell final : public SpellBase {
 public:
  // Applied to horizontal speed alone: 10 units a second become 15.
  static constexpr float SpeedMultiplier = 1.5f;

  SpeedUpSpell() : SpellBase("SpeedUpSpell") {}

  void StartSpell() override { StartRoutine(SpeedSequence()); }
  void StopSpell(bool force) override;
  void FinishSpellAnimation() override;

 private:
  void OnAttach() override;
  void OnEnable() override;
  void OnDisable() override;
  Routine SpeedSequence();
  // The empty action means that only the trail is reset, and the spell goes on after the restart.
  void OnAffectedCharacterDied() { ResetTrail({}); }
  void ResetTrail(Action closingAction);
  Routine CharacterDied(Action closingAction);

  Handle<ParticleSystem> _speedParticleSystem;
  // Kept so that ResetTrail can tell whether a reset is under way, and does not start a second
  // beside it.
  RoutineHandle _diedSequence;
  // Until the spell object goes.
  StatusHold _speedUp;
  bool _isCharacterFastened = false;
};

}  // namespace zubo
