// A stage's cloud, which flashes every few seconds and strikes a racer that passes under it.
#pragma once

#include "spells/effects/lightning_strike.h"
#include "spells/spell_base.h"

namespace zubo {

class StormCloud;

class CampaignLightningSpell final : public SpellBase {
 public:
  // Both points are local to the object. The first flash waits `startAfter` seconds.
  CampaignLightningSpell(Vec2 cloud, Vec2 target, float startAfter)
      : SpellBase("CampaignLightningSpell"),
        _cloudPosition(cloud),
        _targetPosition(target),
        _startAfter(startAfter) {}

 private:
  void OnAttach() override;
  void OnEnable() override;
  void OnDisable() override;
  Routine LightningSequence();
  Routine Flash(TimeSpan due);
  Routine HitRaycasts();
  Routine HitPlayer(Handle<CharacterController> player);
  void FadeCloud(float from, float to, float seconds);

  Vec2 _cloudPosition;
  Vec2 _targetPosition;
  float _startAfter;
  // Seconds from one flash to the next.
  float _lightningSequenceDelay = 3;
  Handle<StormCloud> _lightningCloud;
  Handle<Object> _targetTransform;
  LightningStrike _strike;
  // Its own, so that a stage plays the same way each time.
  Random _random{0};
};

}  // namespace zubo
