// Lets its target pass through obstacles for a while, dressed as a ghost.
#pragma once

#include "spells/spell_base.h"

namespace engine {
class ParticleSystem;
}

namespace zubo {

class GhostSpell final : public SpellBase {
 public:
  GhostSpell() : SpellBase("GhostSpell") {}

  void StartSpell() override { _execution = StartRoutine(ExecuteGhostSpell()); }
  void StopSpell(bool force) override;

 private:
  void OnAttach() override;
  Routine ExecuteGhostSpell();
  void Haunt();
  void ResetState();
  Routine EndAfterGrace();
  void End();
  void ToggleColliders(bool isDisabled);

  Handle<ParticleSystem> _aura;
  RoutineHandle _execution;
  // From the obstacles' return until the spell ends.
  StatusHold _grace;
  bool _isHaunting = false;
};

}  // namespace zubo
