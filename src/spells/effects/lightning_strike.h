// What a bolt does to a racer, whether a spell or a stage's cloud has sent it.
#pragma once

#include "foundation/prelude.h"
#include "race/character/racer_statuses.h"

namespace zubo {

class CharacterController;

class LightningStrike : public Trackable {
 public:
  // Above a shielded racer's centre, where the bolt stops.
  static constexpr float HowMuchLightningGoesUpWhenShieldActive = 0.9f;

  // Stuns the racer for the length of its animation. One that this client drives is held still
  // meanwhile, and then dies.
  Routine Run(Handle<CharacterController> target, bool isDrivenHere);
  // Frees the racer from a strike that has been cut short.
  void Abort();

 private:
  Handle<CharacterController> _stunned;
  // Stands the racer still for the stun.
  StatusHold _stun;
  bool _holdsBody = false;
};

}  // namespace zubo
