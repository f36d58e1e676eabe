// Sends a flock of bats along the level, which cuts every rope that it touches.
#pragma once

#include "spells/spell_base.h"

namespace zubo {

class BatCluster;

class BatsSpell final : public SpellBase {
 public:
  // For a racer whose body or rope a bat has touched.
  static void CharacterSpelled(CharacterController& character);

  BatsSpell() : SpellBase("BatsSpell") {}

  void StartSpell() override { _execution = StartRoutine(ExecuteBatSpell()); }
  void StopSpell(bool force) override;

 private:
  Routine ExecuteBatSpell();
  void SendFlock(Object& levelController, float startX, float endX);

  RoutineHandle _execution;
  Handle<BatCluster> _instantiatedBatCluster;
};

}  // namespace zubo
