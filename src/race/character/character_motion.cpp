/*
 * Turns the racer's press, drag and release into a thrown rope, a swing and a drop. A drag only
 * stores a climb and a sideways input, which the next physics steps spend in the swing; the climb
 * is cleared after each step, while the sideways input stays until another drag or throw. A throw
 * goes in the default direction, or past the edge of a low obstacle ahead. Letting go picks the
 * next state from the body's speed and marks where the jump starts, from which its length is
 * measured.
 */
#include "engine/animation/skeleton_animation.h"
#include "engine/physics/physics.h"
#include "foundation/display/display_metrics.h"
#include "race/character/character_controller.h"
#include "race/character/rope_controller.h"
#include "race/scenery/player_controller.h"

namespace zubo {
namespace {

constexpr std::string_view LeftHand = "leftHand";
constexpr Vec2 ThrowRecoil{-100, 0};
constexpr Vec2 VelocityAfterGoingBack{1.5f, 0};
constexpr float ClimbingBelowSpeed = 1.5f;
constexpr float TumbleAboveSpeed = 13;
constexpr float LongJumpDistance = 20;
constexpr float DropAreaBraking = 1.f / 8;

// A throw looks this far for an obstacle in its way, and counts one below this height as low.
constexpr float ThrowClearance = 3;
constexpr float LowObstacleHeight = -2;

// The centre decides, not the top: an obstacle from -6 to 0 has its centre at -3 and counts as
// low.
bool IsLowObstacle(const Collider& collider) {
  return !collider.Host().HasTag(Tags::Entrance) &&
         collider.Bounds().Center().y < LowObstacleHeight;
}

}  // namespace

void CharacterController::Pressed() {
  if (IsInputBlocked()) return;
  // A press ends the racer's own freeze even when a rope is already held; only the throw is
  // skipped then.
  Defreeze();
  if (IsOnRope()) return;
  CreateRope();
  if constexpr (AddBackwardsForceOnSwing) {
    Rigidbody& body = ActorRigidbody();
    body.AddForce(ThrowRecoil);
    // Replaces the whole velocity, so a fall is lost along with the backward motion.
    if (body.Velocity.x < 0) body.Velocity = VelocityAfterGoingBack;
  }
  StopContactTimer();
}

void CharacterController::Drag(Vec2 delta, float verticalScale) {
  const RacerTuning& tuning = _tuning;
  if (std::abs(delta.y) > tuning.VerticalSwipeThreshold) {
    const float height = ScreenHeight();
    const float limit = tuning.ScreenHeightLimit;
    // The threshold is in raw pixels, but the result is relative to the screen: with a limit of 8,
    // a height of 6 divides by 6 and one of 20 by 8. A height of 0 falls back to the limit.
    _vertical = delta.y * verticalScale / (height > 0 ? std::min(height, limit) : limit);
  }
  const float strength = Clamp01(std::abs(delta.x) * tuning.InverseHorizontalDragResolution);
  _horizontal = Sign(delta.x) * tuning.MaxHorizontalDrag * strength;
}

void CharacterController::DragAbs(Vec2 delta) {
  if (std::abs(delta.y) > _tuning.VerticalSwipeThreshold) _vertical = delta.y;
  _horizontal = std::clamp(delta.x, -_tuning.MaxHorizontalDrag, _tuning.MaxHorizontalDrag);
}

void CharacterController::Release() {
  if (IsOnRope()) RemoveRope(true);
}

float CharacterController::ScreenHeight() {
  // The field starts at 1, so a value of 1 or less counts as not read yet and is asked for again.
  if (_screenheight > 1) return _screenheight;
  _screenheight = DisplayMetrics::RealScreenHeight();
  return _screenheight;
}

void CharacterController::OnPhysicsStep() {
  if (_isCharacterSpelled) return;
  if (IsOnRope() && !IsInputBlocked()) Swing();
  if (InDropArea) BrakeInDropArea();
}

void CharacterController::Swing() {
  zubo::RopeController& rope = *RopeController();
  Rigidbody& body = ActorRigidbody();
  // The swing pulls along the rope as it is at this step, however many steps a frame runs.
  rope.CatchUp();
  rope.FollowShoulder();
  const RacerTuning& tuning = _tuning;
  const float climb = _vertical * VerticalSpeed();
  if (!IsVerticalMovementBlocked() && std::abs(climb) > tuning.TotalVerticalThreshold) {
    rope.ChangeRopeDistance(climb);
  }
  // From the threshold up, any input becomes a full forward swing, so a drag's strength matters
  // only below it.
  if (ForceForwardSwing() || _horizontal >= tuning.BackSwipeThreshold) {
    _horizontal = tuning.MaxHorizontalDrag;
  }
  const Vec2 tangent = rope.RopeTangent();
  const float push = _horizontal * tuning.HorizontalSpeed * HorizontalSpeedMultiplier();
  body.AddForce({tangent.x * push, tangent.y});
  // Must come before the climb is cleared, since its sign picks the climbing state.
  ChooseSwingState();
  _vertical = 0;
  body.Velocity.x = std::clamp(body.Velocity.x, tuning.MinVelocityX, tuning.MaxVelocityX);
}

void CharacterController::ChooseSwingState() {
  using enum CharacterState;
  const float speedX = ActorRigidbody().Velocity.x;
  // With no climb input at all, a slow racer shows as climbing down.
  if (std::abs(speedX) < ClimbingBelowSpeed) {
    SetCurrentState(_vertical > 0 ? UpwardClimbing : DownwardClimbing);
  } else {
    SetCurrentState(speedX > 0 ? ForwardSwinging : BackwardSwinging);
  }
}

void CharacterController::BrakeInDropArea() {
  const float speedX = ActorRigidbody().Velocity.x;
  // Grows with the square of the speed and also presses down: at speed 8 it is 64 / 8 = 8, a force
  // of (-8, -8), and at -4 the force is (2, -2).
  const float braking = speedX * speedX * DropAreaBraking;
  ActorRigidbody().AddForce({-braking * Sign(speedX), -braking});
}

void CharacterController::CreateRope() {
  zubo::RopeController& rope = *RopeController();
  Rigidbody& body = ActorRigidbody();
  const std::optional<CastHit> ahead = Physics::Raycast(
      body.Position(), rope.DefaultRopeSwingDirection, ThrowClearance, rope.GetLayerMask());
  if (!ahead || !IsLowObstacle(*ahead->Collider)) {
    CreateRope(rope.DefaultRopeSwingDirection, nullptr);
    return;
  }
  CreateRope(GetRopeDirection(rope.BoneWorldPosition(), *ahead->Collider), ahead->Collider);
  body.Material = NonFrictionMaterial;
  // Has to follow the throw, as the tangent is that of the new rope.
  body.Velocity = rope.RopeTangent() * _tuning.RepulseBackSpeed;
}

Vec2 CharacterController::GetRopeDirection(Vec2 origin, const Collider& col) {
  constexpr float AgentHeight = 1;
  constexpr float LevelLimit = 7;
  constexpr float FirstTurn = 5;
  constexpr float FurtherTurn = 3;
  constexpr int MaxTurns = 30;
  constexpr float HeadStart = 0.2f;
  constexpr float FlattestThrow = 60;

  const Vec2 shoulder = RopeController()->BoneWorldPosition();
  const Vec2 edge =
      ColliderExtensions::GetExtreme(col, origin, AgentHeight, LevelLimit, -LevelLimit, true);
  Vec2 direction = Rotated(edge - origin, FirstTurn);
  const auto isBlockedFrom = [&](Vec2 start) {
    return Physics::Raycast(start, direction, ThrowClearance, ObstaclesLayer).has_value();
  };
  bool isBlocked = isBlockedFrom(shoulder);
  // At most 30 turns of 3 degrees, 90 in all. Each turn follows its test, so the result ends 3
  // degrees past the direction found clear.
  for (int turn = 0; turn < MaxTurns && isBlocked; ++turn) {
    isBlocked = isBlockedFrom(shoulder + direction * HeadStart);
    direction = Rotated(direction, FurtherTurn);
  }
  if (isBlocked) return {0, 1};
  const float angle = AngleOf(direction);
  // Keeps the throw within 30 degrees of the vertical: 75 is used, while 45 gives way to the
  // default direction.
  const bool isSteep = angle >= FlattestThrow && angle <= 180 - FlattestThrow;
  return isSteep ? direction : RopeController()->DefaultRopeSwingDirection;
}

void CharacterController::CreateRope(Vec2 direction, const Collider* ignoreCollider) {
  RopeThrown.Raise(*this);
  HideArm();
  // Input left from the last swing would otherwise push this one.
  _vertical = 0;
  _horizontal = 0;
  SetCurrentState(CharacterState::ForwardSwinging);
  RopeController()->CreateRealTime(*this, direction, ignoreCollider);
  if (!std::exchange(IsGameStarted, true)) PlayerStartedToPlay.Raise(*PlayerController);
  StopJumping();
}

void CharacterController::RemoveRope(bool anim) {
  if (!Rope()) {
    _log.Error("Rope is null, can NOT remove rope!!!!");
    return;
  }
  RopeController()->Remove();
  if (!anim) return;
  ShowArm();
  ResetJumpStart();
  // A velocity of (12, 5) has a length of exactly 13 and does not tumble; (12, 6), about 13.4,
  // does.
  if (Length(ActorRigidbody().Velocity) > TumbleAboveSpeed && !IsInputBlocked()) {
    Tumbled.Raise(*this);
    SetCurrentState(CharacterState::Tumble);
  } else {
    SetCurrentState(_touchingGround ? CharacterState::Idle : CharacterState::InTheAir);
  }
}

void CharacterController::SetRopeFirstData(bool first) { RopeController()->First = first; }

void CharacterController::HideArm() {
  if (RopeController()) RopeController()->SkeletonAnimator->Skeleton().ClearAttachment(LeftHand);
}

void CharacterController::ShowArm() {
  if (RopeController())
    RopeController()->SkeletonAnimator->Skeleton().SetAttachment(LeftHand, LeftHand);
}

float CharacterController::ControlJumpDistance() {
  return IsOnRope() || IsZuboFlyingWithTucan() ? 0 : Host().Position().x - JumpStartX;
}

void CharacterController::ResetJumpStart() { JumpStartX = Host().Position().x; }

void CharacterController::UpdateJump() {
  // Rounds to tenths before comparing: 20.04 becomes 20 and is not yet a long jump, while 20.06
  // becomes 20.1 and is.
  JumpScore = static_cast<float>(RoundToInt(ControlJumpDistance() * 10)) / 10;
  if (JumpScore > LongJumpDistance && !std::exchange(_isJumping, true)) JumpStarted.Raise();
}

void CharacterController::StopJumping() {
  _isJumping = false;
  JumpEnded.Raise();
}

}  // namespace zubo
