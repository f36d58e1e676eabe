/*
 * Flies the racer to the head-start point through a chain of tweens, each started by the end of
 * the one before. TutanBirdFly brings the bird in, GoToStone carries the racer, TutanBirdLand sets
 * it down, and PutBirdAway hides the bird once it has left. PutBirdAway also ends a flight early
 * when a stage starts or the player is being destroyed. On later attempts OnUsedLevelStart skips
 * the chain and sets the racer and the time bar directly.
 */
#include "spells/power_ups/tutan_bird_power_up.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/animation/state_machine.h"
#include "race/campaign/campaign_character_controller.h"
#include "race/campaign/campaign_controller.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/character/racer_animator.h"
#include "race/level/level_data.h"
#include "race/scenery/camera_2d_follow.h"
#include "race/zubo.h"

namespace zubo {
namespace {

constexpr std::string_view FlapAnimation = "animation";
constexpr int FlapTrack = 1;
constexpr float FlapDelay = 0.1f;

constexpr float ApproachSeconds = 0.25f;
constexpr float FlightSeconds = 1.8f;
constexpr float BarSeconds = 1;
constexpr float DepartureSeconds = 5;
constexpr float DepartureX = 1000;
// The bird takes hold, and lets go, this far behind the racer.
constexpr float GripDistance = 1;
constexpr float HeadStartY = -2.9f;
constexpr float FullBar = 100;

}  // namespace

void TutanBirdPowerUp::OnStart() {
  // Flights move the bird, so its first place is kept for the next one to start from.
  _initialBirdPosition = TutanBirdAnimation->Host().LocalPosition().x;
  // A stage can be left in mid-flight.
  CampaignLevelController::LevelStarted.Subscribe(this, &TutanBirdPowerUp::PutBirdAway);
  CampaignController::PlayerBeingDestroyed.Subscribe(this, &TutanBirdPowerUp::PutBirdAway);
}

void TutanBirdPowerUp::Use() {
  SetUsed();
  TutanBirdFly();
}

float TutanBirdPowerUp::HeadStartX() {
  return Campaign().CampaignLevelController->CurrentLevelData->HeadStartTarget->Position().x;
}

void TutanBirdPowerUp::TutanBirdFly() {
  // This clears what an earlier flight left, and must come before the bird is activated because it
  // hides the bird.
  PutBirdAway();
  CampaignCharacterController& character = *Campaign().CharacterController();
  character.TutanBirdFly(TutanBirdAnimation->Host());
  character.CameraFollow()->FollowZubo(true);
  TutanBirdAnimation->Host().SetActive(true);
  TutanBirdAnimation->Tracks().Queue(FlapTrack, FlapAnimation, true, FlapDelay);
  // For a racer at x 0 the bird stops at -1, and then GoToStone takes over.
  MoveBird(_initialBirdPosition, character.Host().Position().x - GripDistance, ApproachSeconds,
           &TutanBirdPowerUp::GoToStone);
}

void TutanBirdPowerUp::GoToStone() {
  CampaignCharacterController& character = *Campaign().CharacterController();
  // Without an animator only the pose is skipped; the flight goes on.
  if (StateMachine* animator = character.ActorAnimator()) {
    animator->SetInteger(RacerAnimator::State, static_cast<int>(CharacterState::InTheAir));
  }
  _characterTween = Tween::MoveX(character, HeadStartX(), FlightSeconds);
  // Bird and racer get the same start, end and duration, so they move together. The landing hangs
  // on the bird's tween alone.
  MoveBird(character.Host().Position().x, HeadStartX(), FlightSeconds,
           &TutanBirdPowerUp::TutanBirdLand);
  // The camera keeps to its follower. Sent on to the stone in a second, it would leave the racer,
  // whose flight takes longer, off the screen on the way.
  const float left = FullBar * (1 - CampaignController::HeadStartShare);
  // The bar falls from full to what the head start leaves: a share of 0.25 would leave 75. It is
  // done 0.8 seconds before the flight ends.
  _barTween = Tween::Value(Campaign(), FullBar, left, BarSeconds,
                           [](float percentage) { Campaign().ChangeFillBarAmount(percentage); });
}

void TutanBirdPowerUp::TutanBirdLand() {
  CampaignCharacterController& character = *Campaign().CharacterController();
  character.TutanBirdLand();
  // The bird drops back one unit behind the landed racer, then flies on to the far right before it
  // is hidden.
  MoveBird(HeadStartX() - GripDistance, DepartureX, DepartureSeconds,
           &TutanBirdPowerUp::PutBirdAway);
  character.CameraFollow()->FollowZubo(true);
}

void TutanBirdPowerUp::MoveBird(float fromX, float toX, float seconds,
                                void (TutanBirdPowerUp::*then)()) {
  Object& bird = TutanBirdAnimation->Host();
  // Only x jumps to the start of the move; the height is kept.
  bird.SetPosition({fromX, bird.Position().y});
  _birdTween = Tween::MoveX(bird, toX, seconds).OnComplete(this, then);
}

void TutanBirdPowerUp::PutBirdAway() {
  // The racer and the bar have tweens of their own, which would run on into the next stage if only
  // the bird's were cancelled.
  for (const Tween& tween : {_birdTween, _characterTween, _barTween}) tween.Cancel();
  TutanBirdAnimation->Tracks().ClearAll();
  TutanBirdAnimation->Host().SetActive(false);
}

void TutanBirdPowerUp::OnUsedLevelStart() {
  const CampaignController& campaign = Campaign();
  // The cost is a share of the plain limit, while the bar shows the extended one. With limits of
  // 60 and 90 and a share of 0.25, 15 is spent and the bar stands at about 83.3.
  const float spent =
      static_cast<float>(campaign.StageTimeLimit()) * CampaignController::HeadStartShare;
  campaign.ChangeFillBarAmount(FullBar *
                               (1 - spent / static_cast<float>(campaign.ExtendedTimeLimit())));
  campaign.CharacterController()->SetRopeFirstData(false);
  campaign.CharacterController()->HeadStart({HeadStartX(), HeadStartY});
}

}  // namespace zubo
