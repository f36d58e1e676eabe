/*
 * Runs a stage's lightning as nested routines: LightningSequence starts a Flash each period, Flash
 * starts HitRaycasts for as long as the bolt lasts, and a hit starts HitPlayer. Everything begins
 * in OnEnable and is torn down in OnDisable, so the cloud can be switched off and on again.
 */
#include "spells/effects/campaign_lightning_spell.h"

#include "engine/physics/physics.h"
#include "race/character/character_controller.h"
#include "spells/effects/storm_cloud.h"

namespace zubo {
namespace {

constexpr float GatherSeconds = 1;
constexpr float BoltSeconds = 0.8f;
constexpr float FadeSeconds = 0.8f;
constexpr float RayIntervalSeconds = 0.01f;
constexpr float RaySpread = 0.5f;
constexpr float DeflectionSeconds = 0.2f;
// A faint cloud stays between the flashes, so that the danger can be seen coming.
constexpr float RestingAlpha = 0.55f;

}  // namespace

void CampaignLightningSpell::OnAttach() {
  _lightningCloud = StormCloud::Build(Host(), _cloudPosition);
  _targetTransform = Host().AddChild("Target");
  _targetTransform->SetLocalPosition(_targetPosition);
}

void CampaignLightningSpell::OnEnable() {
  SpellBase::OnEnable();
  // Seeded again, so that each enabling repeats the same row of ray offsets.
  _random = Random(0);
  FadeCloud(0, 0, 0);
  StartRoutine(LightningSequence());
}

void CampaignLightningSpell::OnDisable() {
  StopAllRoutines();
  Tween::CancelAll(_lightningCloud);
  // HitPlayer may have been stopped while it waited for the strike, so the strike has to be ended
  // separately.
  _strike.Abort();
  SpellBase::OnDisable();
}

// Each flash is due a period after the last was due, and not after the frame that began it, so
// that the flashes keep their rhythm whatever the frames.
Routine CampaignLightningSpell::LightningSequence() {
  const TimeSpan period = TimeSpan::FromSeconds(_lightningSequenceDelay);
  // Enabled at 10 with a start delay of 2, the flashes are due at 12, 15 and 18, and the bolts
  // fall at 13, 16 and 19.
  for (TimeSpan due = Time::Game() + TimeSpan::FromSeconds(_startAfter);; due += period) {
    co_await Until([due] { return Time::Game() >= due; });
    StartRoutine(Flash(due));
  }
}

Routine CampaignLightningSpell::Flash(TimeSpan due) {
  const TimeSpan strikesAt = due + TimeSpan::FromSeconds(GatherSeconds);
  FadeCloud(0, 1, GatherSeconds);
  co_await Until([strikesAt] { return Time::Game() >= strikesAt; });
  _lightningCloud->Strike(*_targetTransform, 0, BoltSeconds);
  const RoutineHandle rays = StartRoutine(HitRaycasts());
  co_await RealSeconds(BoltSeconds);
  // Ends only the search. HitPlayer is a routine of its own, so a racer hit at the last moment
  // still gets the whole strike.
  rays.Stop();
  FadeCloud(1, 0, FadeSeconds);
}

Routine CampaignLightningSpell::HitRaycasts() {
  while (true) {
    const Vec2 origin =
        _lightningCloud->Host().Position() + Vec2(_random.Range(-RaySpread, RaySpread), 0);
    const auto hit =
        Physics::Raycast(origin, {0, -1}, Infinity, ~LayerMask(Layers::IgnoredColliders));
    const Object* struck = hit ? &hit->Collider->Host() : nullptr;
    auto* racer =
        struck && struck->HasTag(Tags::Player) ? struck->Find<CharacterController>() : nullptr;
    if (racer) {
      StartRoutine(HitPlayer(*racer));
      // One racer at most is struck in each flash.
      co_return;
    }
    co_await Seconds(RayIntervalSeconds);
  }
}

Routine CampaignLightningSpell::HitPlayer(Handle<CharacterController> player) {
  if (player->IsShielded()) {
    _lightningCloud->Aim(player->Host(), LightningStrike::HowMuchLightningGoesUpWhenShieldActive);
    co_await RealSeconds(DeflectionSeconds);
  } else {
    _lightningCloud->Aim(player->Host(), 0);
    co_await _strike.Run(player, true);
  }
  _lightningCloud->Aim(*_targetTransform, 0);
}

void CampaignLightningSpell::FadeCloud(float from, float to, float seconds) {
  Tween::Value(_lightningCloud, from, to, seconds, [this](float strength) {
    // Strength 0 gives an alpha of 0.55, 0.5 gives 0.775 and 1 gives 1.
    _lightningCloud->SetAlpha(Lerp(RestingAlpha, 1, strength));
    _lightningCloud->SetDarkness(strength);
  });
}

}  // namespace zubo
