/*
 * Holds what the racer's other code builds on: its statuses, its animation state, the freezing of
 * its body and the lookup of its components. A status changes through holds, and OnStatusChanged
 * turns the Frozen one into a stopped or released body. Changes of animation state pass through
 * SetCurrentState, which refuses them while the animator is locked. Components are searched for on
 * first use and then kept in handles, and a search that finds nothing is repeated on the next
 * call.
 */
#include "race/character/character_controller.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/animation/state_machine.h"
#include "race/character/racer_animator.h"
#include "race/character/rope_controller.h"
#include "race/race_context.h"
#include "race/scenery/camera_2d_follow.h"
#include "race/scenery/follow_camera.h"
#include "race/scenery/player_controller.h"
#include "spells/effects/bats_spell.h"

namespace zubo {

std::map<SpellEffectType, Handle<SpellBase>> CharacterController::NoSpells() {
  using enum SpellEffectType;
  std::map<SpellEffectType, Handle<SpellBase>> spells;
  for (const SpellEffectType type :
       {Bats, Drunk, Ghost, Ice, Lightning, Shield, SonicBlast, SpeedUp, TimelessShield}) {
    // Each listed effect gets an entry with an empty handle, so looking one up finds a key even
    // before a spell is cast.
    spells.try_emplace(type);
  }
  return spells;
}

CharacterController::CharacterController() {
  // The callback captures this object, so it has to be removed before the racer goes away.
  _statuses.OnChanged([this](RacerStatus status, bool isOn) { OnStatusChanged(status, isOn); });
}

// Holds that outlive the racer must not reach back into it.
CharacterController::~CharacterController() { _statuses.OnChanged(nullptr); }

float CharacterController::WalkingSpeed() const {
  // The tuned speed scaled by the effects in force: 4 with a factor of 0.5 gives 2.
  return _tuning.WalkingSpeed * _statuses.Factor(RacerEffect::WalkingSpeed);
}

float CharacterController::VerticalSpeed() const {
  return _tuning.VerticalSpeed * _statuses.Factor(RacerEffect::VerticalSpeed);
}

float CharacterController::PendulumFragility() const {
  // While pendulums are still, hitting one is judged by the same base threshold as hitting a
  // block.
  return Has(RacerStatus::StillPendulums) ? _tuning.HitBlockSpeedThreshold
                                          : _tuning.PendulumFragility;
}

void CharacterController::HoldForAttempt(RacerStatus status) {
  // Each status is held at most once per attempt, so taking Immortal both on touching the finish
  // and in ReachedTarget adds nothing.
  if (std::ranges::find(_attemptHolds, status, &StatusHold::Status) != _attemptHolds.end()) return;
  _attemptHolds.push_back(_statuses.Hold(status));
}

void CharacterController::EndAttemptHolds(RacerStatus status) {
  // Ends only holds taken for the attempt. One kept elsewhere, such as the racer's own freeze, is
  // not touched.
  std::erase_if(_attemptHolds,
                [status](const StatusHold& hold) { return hold.Status() == status; });
}

void CharacterController::OnStatusChanged(RacerStatus status, bool isOn) {
  // Each new ghost spell starts with its grace unspent.
  if (status == RacerStatus::GhostSpellActive && isOn) _ghostGraceSpent = false;
  // DefreezeForWalk sets the quiet flag so that the end of the freeze neither restores the old
  // speed nor bursts the bubble.
  if (status != RacerStatus::Frozen || _defreezesQuietly) return;
  ToggleBody(isOn);
  if (!isOn) BubbleDown();
}

void CharacterController::OnCreate() {
  // SetContacts, ClearContacts and OnTriggerExit raise these events, so the racer's own reactions
  // run alongside those of other listeners.
  CollidedWithGround.Subscribe(this, &CharacterController::OnCollidedWithGround);
  ExitCollisionWithGround.Subscribe(this, &CharacterController::StopContactTimer);
  LeftDropArea.Subscribe(this, &CharacterController::OnLeftDropArea);
}

void CharacterController::OnStart() { CurrentCharacterState = CharacterState::Idle; }

void CharacterController::OnEnable() {
  if (zubo::RopeController* rope = RopeController()) {
    // Bound to the enabled period, since this method subscribes afresh each time the racer is
    // enabled.
    rope->CollideWithDanger.Subscribe(WhileEnabled(this),
                                      &CharacterController::RopeControllerOnCollideWithDanger);
    rope->CollideWithSpell.Subscribe(WhileEnabled(this),
                                     &CharacterController::RopeControllerOnCollideWithSpell);
  }
}

void CharacterController::OnDisable() {
  // Looks at the kept handle and not at ActorAnimator(), so that disabling a racer never starts a
  // search.
  if (_actorAnimator) SetCurrentState(CharacterState::Idle);
}

// Done here as well as in the destructor, so that a hold ending between the two no longer reaches
// the body.
void CharacterController::OnDestroy() { _statuses.OnChanged(nullptr); }

void CharacterController::OnFrame() { UpdateJump(); }

void CharacterController::RopeControllerOnCollideWithDanger() { RemoveRope(true); }

void CharacterController::RopeControllerOnCollideWithSpell(SpellEffectType type) {
  if (type == SpellEffectType::Bats) BatsSpell::CharacterSpelled(*this);
}

RopeController* CharacterController::RopeController() {
  if (!_ropeController) _ropeController = Host().FindInChildren<zubo::RopeController>(Search::All);
  return _ropeController.Get();
}

Object* CharacterController::Rope() {
  return RopeController() ? &RopeController()->Host() : nullptr;
}

Rigidbody& CharacterController::ActorRigidbody() {
  if (!_actorRigidbody) _actorRigidbody = Host().Get<Rigidbody>();
  return *_actorRigidbody;
}

Collider* CharacterController::ActorCollider() {
  // Null until the player controller and its character are set, so callers have to check the
  // result.
  if (!_actorCollider && PlayerController && PlayerController->Character) {
    _actorCollider = PlayerController->Character->Find<Collider>();
  }
  return _actorCollider.Get();
}

Camera2DFollow* CharacterController::CameraFollow() {
  // The match is asked for its camera only while none has been kept.
  const FollowCamera* camera = _cameraFollow ? nullptr : RaceMatch::Current().PlayerCamera();
  if (camera) {
    _cameraFollow = camera->Host().Find<Camera2DFollow>();
  }
  return _cameraFollow.Get();
}

StateMachine* CharacterController::ActorAnimator() {
  if (!_actorAnimator) _actorAnimator = GetActorAnimator();
  return _actorAnimator.Get();
}

// The racer's own object is left out, since a bot keeps its decisions in a state machine there.
StateMachine* CharacterController::GetActorAnimator() {
  for (const Object* child : Host().Children()) {
    if (auto* animator = child->FindInChildren<StateMachine>(Search::All)) return animator;
  }
  return nullptr;
}

Object& CharacterController::SkeletonTransform() {
  return PlayerController->SkeletonAnimator->Host();
}

bool CharacterController::IsStateOnRope(CharacterState state) {
  using enum CharacterState;
  return state == ForwardSwinging || state == BackwardSwinging || state == UpwardClimbing ||
         state == DownwardClimbing;
}

void CharacterController::SetCurrentState(CharacterState state) {
  // Setting the present state again does nothing, so listeners hear only of real changes.
  if (state == CurrentCharacterState || LockAnimator()) return;
  // Kept even when there is no animator, though the event is then not raised.
  CurrentCharacterState = state;
  if (StateMachine* animator = ActorAnimator()) {
    animator->SetInteger(RacerAnimator::State, static_cast<int>(state));
    CharacterStateChanged.Raise(state);
  }
}

void CharacterController::SetSpellState(CharacterState state) {
  if (LockAnimatorForSpell() || !ActorAnimator()) return;
  ActorAnimator()->SetInteger(RacerAnimator::SpellState, static_cast<int>(state));
}

void CharacterController::SetSpellStateAndLockAnimator(CharacterState state) {
  SetSpellState(state);
  SetAnimatorLock(true);
}

void CharacterController::SetSpellStateAndUnlockAnimator(CharacterState state) {
  // The unlocking comes first and, in the method above, the locking last, because a locked
  // animator would refuse the new state.
  SetAnimatorLock(false);
  SetSpellState(state);
}

void CharacterController::SetCurrentStateAndLockAnimator(CharacterState state) {
  SetCurrentState(state);
  SetAnimatorLock(true);
}

void CharacterController::SetCurrentStateAndUnlockAnimator(CharacterState state) {
  // Same order as for the spell state: SetCurrentState returns without effect while the lock is
  // on.
  SetAnimatorLock(false);
  SetCurrentState(state);
}

void CharacterController::ToggleBody(bool toggle) {
  Rigidbody& body = ActorRigidbody();
  // Saved before the next line clears it: a body stopped at (6, -2) gets (6, -2) back when
  // released. Stopping it twice without a release would save the zero speed instead.
  if (toggle) _tempVelocity = body.Velocity;
  body.Velocity = toggle ? Vec2() : _tempVelocity;
  body.Type = toggle ? BodyType::Kinematic : BodyType::Dynamic;
}

void CharacterController::Freeze() {
  // Calling it again while frozen takes no second hold, so one Defreeze is enough. The body itself
  // is stopped by OnStatusChanged.
  if (!_ownFreeze) _ownFreeze = _statuses.Hold(RacerStatus::Frozen);
}

void CharacterController::Defreeze() { _ownFreeze.Release(); }

void CharacterController::DefreezeForWalk() {
  // Must surround the release, as OnStatusChanged reads it when the status ends. The body stays
  // kinematic, which is how WalkToEnd moves it.
  _defreezesQuietly = true;
  _ownFreeze.Release();
  _defreezesQuietly = false;
}

void CharacterController::SetCharacterSpelled(bool isSpelled) {
  // While this is set, OnCollisionStay leaves the racer's state alone.
  _isCharacterSpelled = isSpelled;
  if (isSpelled) ActorRigidbody().Type = BodyType::Dynamic;
  ToggleBody(isSpelled);
}

PlayerSnapshot CharacterController::GetLocalUserSnapshot() {
  // Needs a racer with a rope controller. The rope position is its last contact point, whether or
  // not the racer hangs on the rope now.
  return {.CharacterPosition = ActorRigidbody().Position(),
          .RopePosition = RopeController()->LastContactPoint,
          .Velocity = ActorRigidbody().Velocity,
          .CharacterState = CurrentCharacterState,
          .OwnerTimestamp = RaceSession::Current().SyncedTimestamp()};
}

}  // namespace zubo
