/*
 * Carries a racer through an attempt, from preparation through death and restart to the walk out
 * at the finish. Die decides whether a death counts and ReportDeath announces it, while
 * RestartPlayer clears what the attempt left behind. At the finish, ReachedTarget stops the body
 * and starts WalkToEnd, which moves it until ReachedEnd is set by the contact code. Statuses taken
 * with HoldForAttempt last until they are ended by name or the racer restarts.
 */
#include "foundation/coroutine_controller.h"
#include "race/character/character_controller.h"
#include "race/character/death_effect.h"
#include "race/next_physics_step.h"
#include "race/race_context.h"
#include "race/scenery/camera_2d_follow.h"
#include "race/scenery/player_controller.h"
#include "spells/match_queries.h"

namespace zubo {
namespace {

constexpr float PauseBeforeWalk = 0.3f;

int PositionBucket(float x) {
  constexpr float FirstBucketStart = -30;
  constexpr float BucketWidth = 10;
  constexpr int LastBucket = 24;
  // An x of 47 gives 77 / 10, so bucket 7. Positions left of the first bucket count as 0, and
  // those beyond the last as 24.
  return std::clamp(TruncateToInt((x - FirstBucketStart) / BucketWidth), 0, LastBucket);
}

EpisodeType EpisodeHere() { return RaceMatch::Current().CurrentEpisode(); }

}  // namespace

void CharacterController::PrepareForLevel() {
  SetCameraFollows(true);
  SetCurrentState(CharacterState::Idle);
  SetBoxIsTrigger(false);
  _isWalking = false;
  EndAttemptHolds(RacerStatus::Immortal);
}

void CharacterController::Die(DeathReason reason, bool ignoreIsMortal) {
  // God mode stops every death that comes through here, even one that ignores mortality.
  if (IsInGodMode()) return;
  if (ignoreIsMortal || IsMortal()) DeathOperations(reason);
  _isWalking = false;
}

void CharacterController::DeathOperations(DeathReason reason) {
  ReportDeath(reason, Host().DrawPosition());
}

void CharacterController::ReportDeath(DeathReason reason, Vec2 site) {
  const int bucket = PositionBucket(Host().Position().x);
  // Once the time has run out, other causes are recorded as Time, while a pendulum or a fire keeps
  // its own reason.
  if (_timeWasFinished && reason != DeathReason::Pendulum && reason != DeathReason::Fire) {
    reason = DeathReason::Time;
  }
  LastDeathReason = reason;
  _die = true;
  // Those who hear of the death put the racer back at its start.
  DeathEffect::Show(reason, site, EpisodeHere());
  Died.Raise(reason, bucket, *PlayerController);
  StopJumping();
}

void CharacterController::TimeIsUp() {
  if (!IsMortal()) return;
  _timeWasFinished = true;
  Die(DeathReason::Time, false);
  RestartPlayer(true);
}

void CharacterController::RestartPlayer(bool shouldRestartPosition) {
  RestartingCharacter.Raise(*PlayerController);
  RemoveRope(false);
  ShowArm();
  // Without the position reset, as after leaving the drop area, the racer starts afresh where it
  // stands.
  if (shouldRestartPosition) Host().SetPosition(GetInitialStartPosition());
  if (Collider* collider = ActorCollider()) collider->SetTrigger(false);
  Rigidbody& body = ActorRigidbody();
  body.Type = BodyType::Dynamic;
  body.Velocity = {};
  // Otherwise a later ToggleBody(false) could bring back a speed saved in the previous attempt.
  _tempVelocity = {};
  // Emptying the handle matters as much as stopping the routine, since StartWalkRoutine refuses to
  // start while it is set.
  std::exchange(_walkRoutine, nullptr).Stop();
  SetCurrentState(CharacterState::Idle);
  ResetJumpStart();

  _die = false;
  _timeWasFinished = false;
  InDropArea = false;
  IsGameStarted = false;
  ReachedEnd = false;
  EndAttemptHolds(RacerStatus::Immortal);
  _lastCollidedObject = nullptr;

  // A listener to the change of state may have thrown another.
  RemoveRope(false);
  // Ends the holds that are left, such as the InputBlocked taken in the drop area or by the walk.
  _attemptHolds.clear();
  body.Material.reset();
  CharacterRestarted.Raise(*PlayerController);
}

void CharacterController::ReachedTarget(const Collision& /*collision*/) {
  HoldForAttempt(RacerStatus::Immortal);
  // A racer already walking has finished, so touching the finish again must not raise
  // TargetReached twice.
  if (CurrentCharacterState == CharacterState::Walking) return;
  TargetReached.Raise();
  // The camera rests during the landing; WalkToEnd lets it follow again after its pause.
  SetCameraFollows(false);
  LandAtFinish();
}

void CharacterController::LandAtFinish() {
  RemoveRope(true);
  ActorRigidbody().Velocity = {};
  ActorRigidbody().Type = BodyType::Kinematic;
  StartWalkRoutine(true);
}

void CharacterController::StartWalkRoutine(bool cameraFollow) {
  if (_walkRoutine) return;
  _walkRoutine = CoroutineController::Instance().StartChildCoroutine(WalkToEnd(cameraFollow));
}

Routine CharacterController::WalkToEnd(bool cameraFollow) {
  HoldForAttempt(RacerStatus::InputBlocked);
  _isWalking = true;
  SetCurrentState(CharacterState::Idle);
  co_await PhysicsSeconds(PauseBeforeWalk);

  SetCameraFollows(cameraFollow);
  SetCurrentState(CharacterState::Walking);
  SetBoxIsTrigger(true);
  // The steps carry the body, so that the walk ends on the same step at any frame rate and is
  // drawn between them as every body is.
  while (!ReachedEnd) {
    // A frozen racer stays in the loop without being given speed, so the walk goes on once the
    // freeze ends.
    if (!IsCharacterFrozen()) {
      // The end of a pause makes the body dynamic, and as a trigger it would fall through the
      // floor.
      ActorRigidbody().Type = BodyType::Kinematic;
      // Set anew on each step, so a change of walking speed takes effect during the walk. The
      // rotation makes the racer walk along its own tilt.
      ActorRigidbody().Velocity = Rotated({WalkingSpeed(), 0}, Host().Rotation());
      ResetJumpStart();
    }
    co_await NextPhysicsStep();
  }
  ActorRigidbody().Velocity = {};
  // Lowered again so that the next walk does not end before its first step.
  ReachedEnd = false;
  _isWalking = false;
}

void CharacterController::SetCameraFollows(bool follows) {
  if (Camera2DFollow* camera = CameraFollow()) camera->FollowZubo(follows);
}

void CharacterController::SetBoxIsTrigger(bool isTrigger) {
  if (auto* box = Host().Find<BoxCollider>()) box->SetTrigger(isTrigger);
}

void CharacterController::BubbleUp() {
  // The flag pairs the two events: a second BubbleUp does nothing, and BubbleDown raises its event
  // only after a BubbleUp.
  if (std::exchange(_isBubbledUp, true)) return;
  BubbledUp.Raise();
  if (RaceMatch::Current().GameType() == GameType::Online) CastTimelessShield();
}

void CharacterController::BubbleDown() {
  if (std::exchange(_isBubbledUp, false)) BubbledDown.Raise();
}

void CharacterController::CastTimelessShield() {
  const Spell shield{.Id = SpellId::TimelessShield,
                     .EffectType = SpellEffectType::TimelessShield,
                     .Rarity = Rarity::Common,
                     .PlayerAffection = SpellPlayerAffection::Self};
  GameConfig& config = RaceSession::Current().Config();
  // Added before the check below, because ExecuteSpell is given the entry found in the
  // configuration and not the local one. The racer is both caster and target.
  config.Spells.Add(shield.Id, shield);
  RaceMatch& match = RaceMatch::Current();
  if (!match.CanCastSpells()) return;
  const int64_t userId = UserIdOf(*this);
  match.ExecuteSpell(config.Spells.Find(shield.Id), userId, userId);
}

}  // namespace zubo
