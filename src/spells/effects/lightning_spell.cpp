/*
 * Plays a lightning spell from cloud to bolt as one routine. The cloud is built unseen on
 * attaching, shown by FormCloud, and then strikes once it has darkened. A shield only shortens the
 * bolt, while an unshielded racer is handed to LightningStrike, which stuns it. The target is
 * looked at again after the waits, since it can finish or vanish meanwhile.
 */
#include "spells/effects/lightning_spell.h"

#include "race/online/multiplayer_character_controller.h"
#include "spells/effects/storm_cloud.h"

namespace zubo {
namespace {

constexpr Vec2 CloudOffset{0, 2.6f};
constexpr float ShieldedSeconds = 2.5f;
constexpr float BoltSeconds = 1;
constexpr float CloudFadeSeconds = 0.35f;

}  // namespace

void LightningSpell::OnAttach() { _cloud = StormCloud::Build(Host(), CloudOffset); }

void LightningSpell::FormCloud() {
  StormCloud& cloud = *_cloud;
  cloud.SetAlpha(1);
  cloud.Host().SetLocalScale(0);
  Tween::Scale(cloud, 1, CloudFadeSeconds).Ease(Ease::OutBack);
  // Darkens for as long as the routine waits before the bolt, so the cloud is at its darkest when
  // it strikes.
  Tween::Value(cloud, 0, 1, _lightningParticleDelay, [&cloud](float t) { cloud.SetDarkness(t); });
  CloudsFormed.Raise(cloud.Host());
}

Routine LightningSpell::LightningSequence() {
  co_await PhysicsSeconds(ApplyAfter);
  if (!HasTarget("LightningSequence") || Target().IsFinished) co_return;
  FormCloud();
  co_await PhysicsSeconds(_lightningParticleDelay);
  // Or the cloud would walk to the end with the racer.
  if (!AffectedCharacterController || Target().IsFinished) co_return Host().Destroy();

  if (Target().IsShielded()) {
    _cloud->Strike(Host(), LightningStrike::HowMuchLightningGoesUpWhenShieldActive, BoltSeconds);
    // The bolt shows for 1 s and the cloud is gone by 1.35 s, well before the spell finishes at
    // 2.5 s.
    Tween::Scale(_cloud, 0, CloudFadeSeconds).Ease(Ease::InBack).Delay(BoltSeconds);
    co_await PhysicsSeconds(ShieldedSeconds);
    co_return FinishSpellAnimation();
  }

  _cloud->Strike(Host(), 0, BoltSeconds);
  LightningStruck.Raise(_cloud->Bolt());
  // A racer that is no multiplayer one is driven here, as is the local player; a remote player's
  // racer is only stunned.
  const auto* racer = dynamic_cast<MultiplayerCharacterController*>(&Target());
  co_await _strike.Run(AffectedCharacterController, !racer || racer->IsLocalPlayer());
  if (AffectedCharacterController) AnnounceEffect(TargetId());
  FinishSpellAnimation();
}

}  // namespace zubo
