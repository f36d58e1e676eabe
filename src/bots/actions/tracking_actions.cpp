/*
 * Turns the agent's current danger into a target position and a time for the swing actions to
 * steer by. Each action works only in its own avoidance state, and sets the agent's pointer to
 * null once the danger has been passed. They must run before the swing action if it is to use this
 * call's figures.
 */
#include "bots/actions/tracking_actions.h"

#include "bots/helpers/map_utilities.h"
#include "bots/mp_bot_character_controller.h"
#include "bots/states/avoid_states.h"
#include "race/hazards/sarkac_script.h"
#include "spells/effects/bat_cluster.h"

namespace zubo::ZuBoAI {
namespace {

constexpr float ClockwiseETA = 1.2f;
constexpr float BobClearance = 2.5f;

}  // namespace

void BatTrackingAction::Act(BasicState& basic) {
  auto* const state = dynamic_cast<AvoidBatsState*>(&basic);
  if (!state) return;
  MpBotCharacterController& agent = *state->Agent;
  if (!agent.TargetBatCluster) return;
  const Vec2 p = agent.Host().Position();
  const Rect bounds = agent.TargetBatCluster->ClusterBounds();
  state->BatClusterBounds = bounds;
  if (bounds.Max.x > p.x) {
    // Counts to the swarm's near edge and ignores the bot's own speed: 10 units at a swarm speed
    // of 5 give 2 seconds. It turns negative while the swarm is passing the bot.
    state->RemainingTime = (bounds.Min.x - p.x) / BatCluster::Speed;
    state->TargetPosition = agent.GetRopeContactPoint();
  } else {
    agent.TargetBatCluster = nullptr;
  }
  // Nothing here resets Freefall, and while it is set the bat swing throws no new rope.
  if (state->TargetPosition && p.y >= state->TargetPosition->y) state->Freefall = true;
}

void PendulumTrackingAction::Act(BasicState& basic) {
  auto* const state = dynamic_cast<AvoidPendulumState*>(&basic);
  if (!state || !state->Pendulum) return;
  MpBotCharacterController& agent = *state->Agent;
  const Vec2 p = agent.Host().Position();
  const Vec2 bob = state->PendulumPosition();
  const float vx = agent.ActorRigidbody().Velocity.x;
  if (p.x > bob.x) {
    agent.TargetPendulum = nullptr;
    return;
  }
  const Rect clone = agent.CloneCollider().Bounds();
  if (state->Pendulum->Clockwise) {
    const std::vector<VerticalBounds> free = MapUtilities::GetEmptyIntervalsOnVerticalLine(
        state->Pivot.x, clone.Height(), agent.AvoidLayerMask);
    const float lowest = state->Pivot.y - state->Radius;
    const auto under = std::ranges::find_if(
        free, [&](const VerticalBounds& interval) { return interval.Lower < lowest; });
    if (under != free.end()) {
      // Keeps the aim below the bob's lowest point. For a pivot at y 10, radius 6 and a free
      // interval from 1 to 12, upper becomes 4 and the aim 2.5.
      const float upper = std::min(under->Upper, lowest);
      state->TargetPosition = Vec2{state->Pivot.x, (upper + under->Lower) / 2};
      if (state->IsCurrentTrajectoryClean) state->NextCollisionETA = ClockwiseETA;
    }
  }
  const float halfHeight = clone.Extents().y;
  // Close to the bob this replaces the target set above. With the bob at y 5 and a half height of
  // 0.4, the bot aims at 6 from above it or at 4 from below.
  if (bob.x - p.x < 2 * (state->RightMost.x - state->LeftMost.x)) {
    const float y =
        p.y > bob.y ? bob.y + BobClearance * halfHeight : bob.y - BobClearance * halfHeight;
    state->TargetPosition = Vec2{(p.x + bob.x) / 2, y};
    state->NextCollisionETA = (bob.x - p.x) / vx;
  }
}

}  // namespace zubo::ZuBoAI
