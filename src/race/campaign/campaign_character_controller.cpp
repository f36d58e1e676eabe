/*
 * Makes the racer react to stage starts, triggers and the bird's flight. Effects on it are kept as
 * status holds that last until released or cleared, so a new stage first drops the old ones and
 * then takes its own. SetFlying is the shared switch of the flight: TutanBirdFly turns it on, and
 * a landing, a new stage or a disable turns it off.
 */
#include "race/campaign/campaign_character_controller.h"

#include "engine/animation/state_machine.h"
#include "race/character/racer_animator.h"
#include "race/level/banana.h"
#include "race/level/level_data.h"
#include "race/race_context.h"
#include "race/scenery/follow_camera.h"

namespace zubo {
namespace {

constexpr float FlightCameraSmoothness = 0.5f;

void SetPowerUpBarShown(bool isShown) { RaceMatch::Current().ShowPowerUpBar(isShown); }

}  // namespace

void CampaignCharacterController::OnStart() {
  CharacterController::OnStart();
  _defaultCameraSmoothness = RaceMatch::Current().PlayerCamera()->HorizontalFollowSmoothness;
}

void CampaignCharacterController::OnEnable() {
  CharacterController::OnEnable();
  // The racer stands still from here until OnLevelStarted calls Defreeze.
  Freeze();
  // The subscription ends with a disable, so the racer has to be active before the stage's start
  // is announced.
  RaceMatch::Current().CampaignLevelStarted().Subscribe(
      WhileEnabled(this), &CampaignCharacterController::OnLevelStarted);
}

void CampaignCharacterController::OnDisable() {
  CharacterController::OnDisable();
  // The collider and the camera outlast this component.
  if (IsZuboFlyingWithTucan()) SetFlying(false);
}

void CampaignCharacterController::OnLevelStarted(EpisodeType episode, int stage) {
  _log.Info(fmt::format("LEVEL STARTED {} {}", episode, stage));
  if (IsZuboFlyingWithTucan()) SetFlying(false);
  // SetFlying does not touch this hold, and after a disable in mid-flight the racer no longer
  // counts as flying, so it is released outside the check above.
  _flightFreeze.Release();
  Defreeze();
  const CampaignLevelData& level = *RaceMatch::Current().CampaignLevel();
  // Dropped before the new ones are added, or the multipliers of two stages would apply together.
  // This also ends whatever HoldForStage was given before this point.
  _stageHolds.clear();
  if (level.DisableVerticalMovement) {
    _stageHolds.push_back(Statuses().Hold(RacerStatus::VerticalMovementBlocked));
  }
  _stageHolds.push_back(
      Statuses().Scale(RacerEffect::HorizontalSpeed, level.HorizontalSpeedMultiplier));
  _stageHolds.push_back(Statuses().Scale(RacerEffect::Fragility, level.FragilityMultiplier()));
  SetPowerUpBarShown(true);
}

void CampaignCharacterController::OnTriggerEnter(Collider& other) {
  CharacterController::OnTriggerEnter(other);
  Object& object = other.Host();
  if (object.Name().starts_with(ObjectNames::Banana)) {
    Gather(object);
  } else if (object.Name() == ObjectNames::HideArea) {
    RaceMatch::Current().PostGamePreparation(false);
  }
}

void CampaignCharacterController::Gather(Object& banana) {
  RaceMatch::Current().CountCampaignBanana();
  banana.Get<Banana>().ShowText();
  BananaGathered.Raise(banana);
  // Switched off last, so that the text and the listeners still work on an active banana.
  banana.SetActive(false);
}

void CampaignCharacterController::RestartPlayer(bool shouldRestartPosition) {
  CharacterController::RestartPlayer(shouldRestartPosition);
  // Cleared before the used power-ups are applied again, so a UsePowerup call made during that
  // would stand.
  _isPowerupUsed = false;
  RaceMatch::Current().ApplyAlreadyUsedPowerUps();
}

void CampaignCharacterController::DeathOperations(DeathReason reason) {
  CharacterController::DeathOperations(reason);
  RaceMatch::Current().OfferCampaignInterstitial();
}

void CampaignCharacterController::TutanBirdFly(Object& tutanBird) {
  // The player can throw a rope while the server is still confirming the purchase.
  Release();
  SetFlying(true);
  _flightFreeze = Statuses().Hold(RacerStatus::Frozen);
  StartedFlyingWithTutan.Raise(tutanBird);
  SetPowerUpBarShown(false);
}

void CampaignCharacterController::TutanBirdLand() {
  SetFlying(false);
  _flightFreeze.Release();
  Defreeze();
  if (StateMachine* animator = ActorAnimator()) {
    animator->SetInteger(RacerAnimator::State, static_cast<int>(CharacterState::Idle));
  }
  ResetJumpStart();
  SetPowerUpBarShown(true);
}

void CampaignCharacterController::SetFlying(bool isFlying) {
  if (isFlying) {
    for (const RacerStatus status :
         {RacerStatus::InputBlocked, RacerStatus::FlyingWithTucan, RacerStatus::Immortal}) {
      _flightHolds.push_back(Statuses().Hold(status));
    }
  } else {
    _flightHolds.clear();
  }
  if (Collider* collider = ActorCollider()) collider->SetEnabled(!isFlying);
  if (FollowCamera* camera = RaceMatch::Current().PlayerCamera()) {
    // Worked out from the default and not from the current value, so repeated calls do not halve
    // it again: a default of 0.2 gives 0.1 in flight and 0.2 after it.
    camera->HorizontalFollowSmoothness =
        _defaultCameraSmoothness * (isFlying ? FlightCameraSmoothness : 1);
  }
}

void CampaignCharacterController::HeadStart(Vec2 targetPosition) {
  Host().SetPosition(targetPosition);
  ResetJumpStart();
}

}  // namespace zubo
