// Gathers a cloud over a racer in an online race, and strikes it dead a second later.
#pragma once

#include "spells/effects/lightning_strike.h"
#include "spells/spell_base.h"

namespace zubo {

class StormCloud;

class LightningSpell final : public SpellBase {
 public:
  // With the cloud, and with the end of the bolt.
  static inline Event<Object&> CloudsFormed;
  static inline Event<Object&> LightningStruck;

  LightningSpell() : SpellBase("LightningSpell") {}

  void StartSpell() override { StartRoutine(LightningSequence()); }
  void StopSpell(bool /*force*/) override { _strike.Abort(); }

 private:
  void OnAttach() override;
  Routine LightningSequence();
  void FormCloud();

  Handle<StormCloud> _cloud;
  // Real seconds from the cloud to the bolt.
  float _lightningParticleDelay = 1;
  LightningStrike _strike;
};

}  // namespace zubo
