#include "race/campaign/campaign_character_controller.h"

#include "app_services/ad_controller.h"
#include "engine/animation/state_machine.h"
#include "match_ui/campaign/campaign_game_panel_view.h"
#include "race/campaign/campaign_controller.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/character/racer_animator.h"
#include "race/level/banana.h"
#include "race/level/level_data.h"
#include "race/scenery/follow_camera.h"
#include "race/zubo.h"
#include "spells/power_ups/power_up_controller.h"

namespace zubo {
namespace {

constexpr float FlightCameraSmoothness = 0.5f;

CampaignController& Campaign() { return *ZuBo::Instance()->CampaignController; }

void SetPowerUpBarShown(bool isShown) {
  if (const auto hud = Campaign().CampaignGamePanelView) {
    isShown ? hud->ShowPowerups() : hud->HidePowerups();
  }
}

}  // namespace

void CampaignCharacterController::OnStart() {
  CharacterController::OnStart();
  _defaultCameraSmoothness = ZuBo::Instance()->PlayerCamera->HorizontalFollowSmoothness;
}

void CampaignCharacterController::OnEnable() {
  CharacterController::OnEnable();
  Freeze();
  CampaignLevelController::LevelStarted.Subscribe(WhileEnabled(this),
                                                  &CampaignCharacterController::OnLevelStarted);
}

void CampaignCharacterController::OnDisable() {
  CharacterController::OnDisable();
  // The collider and the camera outlast this component.
  if (IsZuboFlyingWithTucan()) SetFlying(false);
}

void CampaignCharacterController::OnLevelStarted(EpisodeType episode, int stage) {
  _log.Info(fmt::format("LEVEL STARTED {} {}", episode, stage));
  if (IsZuboFlyingWithTucan()) SetFlying(false);
  _flightFreeze.Release();
  Defreeze();
  const CampaignLevelData& level = *Campaign().CampaignLevelController->CurrentLevelData;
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
    Campaign().PostGamePreparation(false);
  }
}

void CampaignCharacterController::Gather(Object& banana) {
  ++Campaign().CampaignLevelController->CollectedBananaCount;
  banana.Get<Banana>().ShowText();
  BananaGathered.Raise(banana);
  banana.SetActive(false);
}

void CampaignCharacterController::RestartPlayer(bool shouldRestartPosition) {
  CharacterController::RestartPlayer(shouldRestartPosition);
  _isPowerupUsed = false;
  ZuBo::Instance()->PowerUpController->ApplyAlreadyUsedPowerUps();
}

void CampaignCharacterController::DeathOperations(DeathReason reason) {
  CharacterController::DeathOperations(reason);
  if (AdController* ads = AdController::Instance()) ads->ShowInterstitialAd(false);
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
  if (const ZuBo* root = ZuBo::Instance(); root && root->PlayerCamera) {
    root->PlayerCamera->HorizontalFollowSmoothness =
        _defaultCameraSmoothness * (isFlying ? FlightCameraSmoothness : 1);
  }
}

void CampaignCharacterController::HeadStart(Vec2 targetPosition) {
  Host().SetPosition(targetPosition);
  ResetJumpStart();
}

}  // namespace zubo
