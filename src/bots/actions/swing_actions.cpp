#include "bots/actions/swing_actions.h"

#include "bots/helpers/map_utilities.h"
#include "bots/helpers/sweep_helpers.h"
#include "bots/mp_bot_character_controller.h"
#include "bots/states/avoid_states.h"
#include "engine/physics/physics.h"
#include "foundation/extensions/random_extension.h"
#include "race/character/rope_controller.h"

namespace zubo::ZuBoAI {
namespace {

constexpr float FallCheckAngle = 20;
constexpr float ForcedReleaseAngle = 30;
constexpr float FallSweepThickness = 2;
constexpr float LeastSpeed = 1e-5f;
// Below this height above the map's floor a bot near a pendulum keeps hold of its rope.
constexpr float PendulumHoldHeight = 2.5f;
constexpr float SwarmArrivalSeconds = 0.5f;

float NormalizedY(Vec2 v) { return Length(v) > LeastSpeed ? v.y / Length(v) : 0; }

// Whether the fall that a release would start meets something below the bot before a new rope
// could catch it.
bool IsFallBlocked(MpBotCharacterController& agent, Vec2 position, Vec2 velocity,
                   std::span<Collider*> cache) {
  thread_local PredictedPath fall;
  SweepHelpers::CalculateFall(velocity, position, agent.FreeFallSegmentCount, FallSweepThickness,
                              fall);
  const float limit = 3 * agent.GetRopeProjectionTime();
  Object& clone = agent.ColliderCloneTransform();
  const Collider& shape = agent.CloneCollider();
  for (size_t i = 0; i < fall.BodyPositions.size(); ++i) {
    if (fall.TimeStamps[i] >= limit) break;
    clone.SetPosition(fall.BodyPositions[i]);
    for (const Collider* found : Physics::OverlapCollider(shape, agent.AvoidLayerMask, cache)) {
      if (found->Host().Position().y < position.y) return true;
    }
  }
  return false;
}

}  // namespace

void BasicSwingAction::Act(BasicState& basic) {
  auto* const state = dynamic_cast<MovingState*>(&basic);
  if (!state) return;
  MpBotCharacterController& agent = *state->Agent;
  RopeController& rope = *agent.RopeController();
  const Vec2 p = agent.Host().Position();
  const Vec2 v = agent.ActorRigidbody().Velocity;
  const bool onRope = agent.IsOnRope();
  const float theta = onRope ? rope.AngleWithDown(true) : 0;
  const Vec2 c = agent.GetRopeContactPoint();
  const Vec2 d = p - c;

  if (agent.CurrentCharacterState != CharacterState::Idle && onRope && rope.IsConnected()) {
    float releaseAngle = state->ReleaseAngle;
    if (state->TargetPosition && std::abs(p.y - state->TargetPosition->y) > 1) {
      if (state->IsCurrentTrajectoryClean) {
        releaseAngle += 5;
      } else {
        state->SetVerticalSpeed(state->VerticalSpeed() * 1.2f);
      }
    }
    if (Length(d) < 0.1f) state->ReleaseRope();
    const bool blocked = theta < FallCheckAngle && IsFallBlocked(agent, p, v, _colliderCache);
    bool release = false;
    if (rope.SwingTime() > agent.MinimumSwingTime && state->SurroundingObstacles &&
        state->SurroundingObstacles->empty() &&
        state->TimeSinceLastRopeAction() > agent.MinimumRopeActionInterval) {
      const float s = RandomExtension::SignedValue(agent.RandomGenerator());
      const float spread = s * state->MaxAngleDeviation * (agent.IsDrunk ? 2.f : 1.f);
      release = !blocked && (theta > ForcedReleaseAngle || theta > releaseAngle + spread);
    } else {
      release = !blocked && theta > ForcedReleaseAngle;
    }
    if (release) state->ReleaseRope();
  }

  if (agent.CurrentCharacterState == CharacterState::Idle && !agent.IsHitByBlast) {
    const Vec2 direction = rope.DefaultRopeSwingDirection;
    if (std::abs(NormalizedY(v) - NormalizedY(direction)) < 1 &&
        !Physics::Raycast(p, direction, Infinity, agent.RopeLayerMask)) {
      state->UseRope();
    }
  }

  if (agent.IsOnRope()) {
    if (state->TargetPosition && state->TargetPosition->x - p.x > 0.5f) {
      const Vec2 target = *state->TargetPosition;
      const float swingLeft =
          SweepHelpers::SignedAngleFromDown(target - c) - SweepHelpers::SignedAngleFromDown(p - c);
      float a = 0;
      float t = 0;
      if (swingLeft > 60 || target.y - p.y > 2) {
        a = p.y - target.y;
        // Standing still across, the bot never gets there: a velocity of -0 must not give -inf.
        t = v.x != 0 ? (target.x - p.x) / v.x : Infinity;
      } else {
        a = Length(target - c) - Length(p - c);
        t = state->AngularSpeed() > 0 ? swingLeft / state->AngularSpeed() : state->NextCollisionETA;
      }
      // A standstill gives an infinite or undefined time: the bot then steers by nothing.
      if (std::isnan(t)) t = Infinity;
      state->NextCollisionETA = std::max(t, Time::Delta());
      if (agent.IsTouchingGround() ||
          (state->IsCurrentTrajectoryClean && (a > 2.5f || p.y - target.y > 1))) {
        state->SetVerticalSpeed(0);
      } else {
        const float speed =
            -a / state->NextCollisionETA * agent.VerticalFactor * (agent.IsDrunk ? 0.75f : 1.f);
        state->SetVerticalSpeed(std::clamp(std::isnan(speed) ? 0.f : speed, -agent.MaxVerticalSpeed,
                                           agent.MaxVerticalSpeed));
      }
    }
    if (state->CloseProximityAbove && state->VerticalSpeed() > 0) {
      state->SetVerticalSpeed(state->VerticalSpeed() * agent.SpeedDamping);
    }
    if (state->CloseProximityBelow && state->VerticalSpeed() < 0) {
      state->SetVerticalSpeed(state->VerticalSpeed() * agent.SpeedDamping);
    }
    if (theta < -ForcedReleaseAngle && state->VerticalSpeed() < 0) state->SetVerticalSpeed(0);
    if (Length(d) < 1 && state->VerticalSpeed() > 0) state->SetVerticalSpeed(0);
    if (state->ForceUpwardsPull) state->SetVerticalSpeed(agent.MaxVerticalSpeed * 0.5f);
    agent.DragAbs({state->HorizontalSpeed(), state->VerticalSpeed()});
  } else if (std::abs(state->VerticalSpeed()) / agent.MaxVerticalSpeed > 0.5f) {
    state->UseRope();
  }
}

void PendulumSwingAction::Act(BasicState& basic) {
  BasicSwingAction::Act(basic);
  auto* const state = dynamic_cast<AvoidPendulumState*>(&basic);
  if (!state) return;
  MpBotCharacterController& agent = *state->Agent;
  if (agent.Host().Position().y - MapUtilities::MapLowerLimit < PendulumHoldHeight) {
    state->PreventRopeRelease = true;
    if (!agent.IsOnRope()) {
      state->UseRope();
    } else {
      agent.DragAbs({state->HorizontalSpeed(), std::max(state->VerticalSpeed(), 0.f)});
    }
  } else {
    state->PreventRopeRelease = false;
  }
}

void BatAvoidSwingAction::Act(BasicState& basic) {
  auto* const state = dynamic_cast<AvoidBatsState*>(&basic);
  if (!state) return;
  MpBotCharacterController& agent = *state->Agent;
  const Vec2 p = agent.Host().Position();
  if (agent.IsOnRope()) {
    // A bot above the swarm that let go just before it arrives, by these rules or as one that
    // hangs still and seems stuck, would drop onto the bats as they fly under it. It holds on
    // until they are by, which ends the state; earlier, holding on would swing it into the rock.
    state->PreventRopeRelease =
        p.y > state->BatClusterBounds.Max.y && state->RemainingTime < SwarmArrivalSeconds;
    if (state->PreventRopeRelease) return;
    const float theta = agent.RopeController()->AngleWithDown(true);
    if (state->TargetPosition && state->TargetPosition->y - p.y > 0) {
      const float h = state->TargetPosition->y - p.y;
      const float w =
          std::clamp(h / std::cos(std::abs(theta) * DegreesToRadians) / state->RemainingTime *
                         agent.VerticalFactor * 2 * (agent.IsDrunk ? 0.75f : 1.f),
                     -agent.MaxVerticalSpeed, agent.MaxVerticalSpeed);
      // Like the basic swing, it climbs neither closer than a unit to the anchor nor on towards
      // an obstacle close above: a climb at full speed into rock kills.
      const bool isRoomAbove =
          !state->CloseProximityAbove && Length(p - agent.GetRopeContactPoint()) >= 1;
      if (w > DisruptVThreshold && isRoomAbove) {
        if (theta > agent.ReleaseAngle + 20 &&
            state->TimeSinceLastRopeAction() > 2 * agent.MinimumRopeActionInterval) {
          state->ReleaseRope();
        }
        state->SetVerticalSpeed(w);
        return;
      }
    }
    if (theta > agent.ReleaseAngle) state->ReleaseRope();
  } else if (!state->Freefall && state->TargetPosition &&
             agent.GetRopeContactPoint().y >= state->TargetPosition->y) {
    // The tracking makes the target the very point that a rope would hold, so a strict test
    // would never throw again, and a bot that let go below the swarm would fall into the water.
    state->UseRope();
  }
}

}  // namespace zubo::ZuBoAI
