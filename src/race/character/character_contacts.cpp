/*
 * Turns the physics engine's contacts into what happens to the racer. Collisions settle whether it
 * stands on ground, whether it has finished and whether the impact kills it, while triggers stand
 * for areas such as the drop area and the end of the walk. SetContacts and ClearContacts raise
 * events that this class also listens to, and through them a landing damps the speed and starts
 * the contact timer, and leaving the ground stops it. A ghost passes an obstacle by making it a
 * trigger, which EndGhostPassage undoes.
 */
#include "foundation/coroutine_controller.h"
#include "race/character/character_controller.h"
#include "race/character/rope_controller.h"
#include "race/next_physics_step.h"
#include "race/scenery/player_controller.h"

namespace zubo {
namespace {

// The share of its downward speed that a racer keeps when it lands.
constexpr float LandingDamping = 0.1f;

bool CanBeStoodOn(const Object& object) {
  return object.HasTag(Tags::Entrance) || object.HasTag(Tags::Block);
}

}  // namespace

void CharacterController::OnCollisionEnter(const Collision& collision) {
  const Object& other = collision.Other.Host();
  if (CanBeStoodOn(other)) SetContacts(collision.Contacts);
  if (other.Name() == ObjectNames::FinishArea && !_die) {
    SetContacts(collision.Contacts);
    // Touching the finish area from the side is not enough; a contact must face upwards.
    if (_touchingGround) {
      HoldForAttempt(RacerStatus::Immortal);
      InDropArea = false;
      ReachedTarget(collision);
    }
  }
  ReactToImpact(other, Length(collision.RelativeVelocity));
  if (IsGhostSpellActive()) PassAsGhost(other);
}

void CharacterController::OnCollisionStay(const Collision& collision) {
  using enum CharacterState;
  // In these cases something else governs the racer's state, and a lasting contact must not
  // overwrite it.
  if (_isCharacterSpelled || IsOnRope() || CurrentCharacterState == Walking) return;
  if (CurrentCharacterState == Idle) {
    SetRopeFirstData(true);
    // A racer at rest may set off the same trigger again, which OnTriggerEnter would otherwise
    // ignore as a repeat.
    _lastCollidedObject = nullptr;
  } else if (CanBeStoodOn(collision.Other.Host())) {
    // Only a vertical speed of exactly zero counts as standing.
    SetCurrentState(ActorRigidbody().Velocity.y == 0 ? Idle : InTheAir);
  }
}

void CharacterController::OnCollisionExit(const Collision& collision) {
  using enum CharacterState;
  const Object& other = collision.Other.Host();
  if (CanBeStoodOn(other) || other.HasTag(Tags::FinishArea)) ClearContacts();
  if (IsOnRope() || CurrentCharacterState == Walking) return;
  if (CurrentCharacterState == InTheAir) {
    SetRopeFirstData(false);
  } else if (ActorRigidbody().Velocity.y != 0) {
    SetCurrentState(InTheAir);
  }
}

void CharacterController::OnTriggerEnter(Collider& other) {
  // Entering the same collider twice in a row counts once, until a restart, a rest or an entrance
  // clears the memory.
  if (_lastCollidedObject == &other) return;
  _lastCollidedObject = other;
  if (IsZuboFlyingWithTucan()) return;

  const Object& area = other.Host();
  // Reaching any area but the top ends the passage and makes the obstacle solid again.
  if (area.Name() != ObjectNames::Top) EndGhostPassage();
  // Names are tested before tags, so an area matched by name does not kill even if it also has a
  // deadly tag.
  if (area.Name() == ObjectNames::HideArea) {
    ReachEnd();
  } else if (area.Name() == ObjectNames::FirstShootArea) {
    SetRopeFirstData(true);
    RopeController()->SetRopeDistanceBetweenActor(Host().Position(), 0);
  } else if (area.Name() == ObjectNames::DropArea && !_die) {
    EnterDropArea();
  } else if (area.HasTag(Tags::Dead) && IsMortal()) {
    Die(DeathReason::Block, false);
  } else if (area.HasTag(Tags::Fire) && IsMortal()) {
    Die(DeathReason::Fire, false);
  }
}

void CharacterController::OnTriggerExit(Collider& other) {
  const std::string& name = other.Host().Name();
  if (name == ObjectNames::FirstShootArea) {
    SetRopeFirstData(false);
  } else if (name == ObjectNames::DropArea) {
    InDropArea = false;
    // Only leaving on the left of the centre counts as going back: with the centre at 50, an exit
    // at 48 raises the event and one at 52 does not.
    if (Transform().Position().x < other.Bounds().Center().x) LeftDropArea.Raise();
  }
}

// Keeps the position but ends the immortality and the input block that EnterDropArea took.
void CharacterController::OnLeftDropArea() { RestartPlayer(false); }

void CharacterController::SetContacts(const ContactPoints& contacts) {
  // One contact within the permitted angle from straight up is enough. Without contacts the result
  // is false, and the event is still raised with it.
  _touchingGround = std::ranges::any_of(contacts.All(), [this](const ContactPoint& contact) {
    return Angle(contact.Normal, {0, 1}) < _tuning.MaxAngleOfIncidence;
  });
  CollidedWithGround.Raise(_touchingGround);
  if (_touchingGround) ActorRigidbody().Material.reset();
}

void CharacterController::ClearContacts() {
  _touchingGround = false;
  ExitCollisionWithGround.Raise();
}

void CharacterController::OnCollidedWithGround(bool grounded) {
  if (!grounded) return;
  Vec2& velocity = ActorRigidbody().Velocity;
  velocity.x = std::max(velocity.x, 0.f);
  // Together with the line above, a landing at (-3, -8) leaves (0, -0.8): backward speed is
  // dropped, forward speed kept.
  if (velocity.y < 0) velocity.y *= LandingDamping;
  // Further contacts do not restart a running timer; only StopContactTimer empties the handle.
  if (!_contactTimer) {
    _contactTimer = CoroutineController::Instance().StartChildCoroutine(RunContactTimer());
  }
}

// Contacts are told after a step, which counts as the first of the timer's.
Routine CharacterController::RunContactTimer() {
  float elapsed = Time::StepSeconds;
  // With steps of 0.02 s and a duration of 0.05 s, it waits two more steps and releases at 0.06. A
  // duration of one step or less releases at once.
  while (elapsed < _contactReleaseDuration) {
    co_await NextPhysicsStep();
    elapsed += Time::StepSeconds;
  }
  Release();
}

void CharacterController::StopContactTimer() { std::exchange(_contactTimer, nullptr).Stop(); }

void CharacterController::ReactToImpact(const Object& other, float speed) {
  // The first matching tag decides. Water passes true and so kills even a racer that is not
  // mortal, god mode aside.
  if (other.HasTag(Tags::Water)) {
    Die(DeathReason::Water, true);
  } else if (other.HasTag(Tags::Dead) || other.HasTag(Tags::Danger)) {
    if (!IsGhostSpellActive()) Die(DeathReason::Block, false);
  } else if (other.HasTag(Tags::Pendulum)) {
    // The impact must exceed the threshold: with a fragility of 5 and a multiplier of 2, a speed
    // of 10 is survived and 10.5 is not.
    const bool isDeadly = speed > PendulumFragility() * FragilityMultiplier();
    if (isDeadly && !IsGhostSpellActive()) Die(DeathReason::Pendulum, false);
  } else if (other.HasTag(Tags::Block)) {
    const float threshold = _tuning.HitBlockSpeedThreshold * FragilityMultiplier();
    if (speed > threshold) Die(DeathReason::Block, false);
  } else if (other.HasTag(Tags::Entrance)) {
    _lastCollidedObject = nullptr;
  }
}

void CharacterController::PassAsGhost(const Object& other) {
  // These stay solid even for a ghost, which would otherwise leave the level or miss the finish.
  const bool boundsTheLevel = other.HasTag(Tags::Water) || other.HasTag(Tags::Entrance) ||
                              other.Name() == ObjectNames::Top ||
                              other.Name() == ObjectNames::FinishArea;
  auto* const obstacle = other.Find<PolygonCollider>();
  if (boundsTheLevel || !obstacle) return;
  // Only one is remembered, so the one before it would otherwise stay a trigger for ever.
  if (_lastCollidedObstacle) _lastCollidedObstacle->SetTrigger(false);
  _lastCollidedObstacle = obstacle;
  obstacle->SetTrigger(true);
}

void CharacterController::EndGhostPassage() {
  if (!_lastCollidedObstacle) return;
  std::exchange(_lastCollidedObstacle, nullptr)->SetTrigger(false);
  // Stays spent until the ghost status is switched on again, when OnStatusChanged clears it.
  _ghostGraceSpent = true;
}

void CharacterController::EnterDropArea() {
  if (IsOnRope()) {
    RemoveRope(true);
  } else if (!_touchingGround) {
    // A racer already on the ground keeps its state.
    SetCurrentState(CharacterState::InTheAir);
  }
  ResetJumpStart();
  HoldForAttempt(RacerStatus::Immortal);
  // The player has no control from here on; a restart ends the block.
  HoldForAttempt(RacerStatus::InputBlocked);
  InDropArea = true;
  ArrivedDropArea.Raise();
}

void CharacterController::ReachEnd() {
  StopJumping();
  _log.Debug("Player reached end " + Host().Name());
  // This flag is what the loop in WalkToEnd waits for.
  ReachedEnd = true;
  PlayerReachedEnd.Raise(*PlayerController);
}

}  // namespace zubo
