/*
 * Senses what surrounds a bot through physics queries and leaves the findings where other actions
 * read them. The circle sweep and the vertical sweep write to a MovingState and report nothing for
 * other states, while the forward sweep writes its targets to the agent. It sets those targets
 * without clearing them: the tracking actions reset them once the danger is behind. The vertical
 * sweep also acts on what it finds, by taking or dropping the rope or by moving the target.
 */
#include "bots/actions/sweep_actions.h"

#include "bots/mp_bot_character_controller.h"
#include "bots/states/moving_state.h"
#include "race/hazards/sarkac_script.h"
#include "race/layers.h"
#include "spells/effects/bat_cluster.h"

namespace zubo::ZuBoAI {
namespace {

constexpr Vec2 ForwardSweepBox{3, 13};
constexpr float PendulumSightShare = 0.33f;
constexpr float TooCloseShare = 0.3f;
constexpr float TouchingShare = 0.1f;

// The search starts at the object itself and climbs, so the nearest holder of a T wins. Null means
// that not even the root has one.
template <class T>
T* FindInAncestors(Object& object) {
  for (Object* current = &object; current; current = current->Parent()) {
    if (T* found = current->Find<T>()) return found;
  }
  return nullptr;
}

}  // namespace

std::vector<Collider*> SweepAction::GetColliderList(std::span<const CastHit> hits) {
  std::vector<Collider*> colliders;
  colliders.reserve(hits.size());
  for (const CastHit& hit : hits) colliders.push_back(hit.Collider);
  return colliders;
}

std::vector<Collider*> SweepAction::SortObstaclePriority(std::span<const CastHit> hits) {
  std::vector<Collider*> colliders = GetColliderList(hits);
  // Without hits there is no last centroid to measure from.
  if (hits.empty()) return colliders;
  const Vec2 centroid = hits.back().Centroid;
  std::ranges::sort(colliders, {}, [&](const Collider* collider) {
    return Distance(collider->Bounds().Center(), centroid);
  });
  return colliders;
}

void SweepAction::Act(BasicState& basic) {
  MpBotCharacterController& agent = *basic.Agent;
  const Vec2 p = agent.Host().Position();
  const std::span<Collider*> nearby =
      Physics::OverlapCircle(p, agent.ProximitySweepRadius, agent.AvoidLayerMask, _nearby);
  auto* const state = dynamic_cast<MovingState*>(&basic);
  if (!state) return;
  // The list is made present even when nothing is near: the basic swing lets go below its forced
  // angle only if the list exists and is empty.
  state->SurroundingObstacles.emplace(nearby.begin(), nearby.end());
  state->SpellboxInSight = -1;
  if (!state->SpellBoxPositions) return;
  const float reach = agent.SpellCrateSweepRadius * agent.SpellCrateSweepRadius;
  // The first box ahead in the container's order is taken, not the nearest. The line test comes
  // last, so boxes behind or out of reach cost no cast.
  for (const auto& [index, point] : *state->SpellBoxPositions) {
    if (p.x < point.x && LengthSquared(point - p) < reach &&
        !Physics::Linecast(p, point, agent.AvoidLayerMask)) {
      state->SpellboxInSight = index;
      return;
    }
  }
}

Collider* SweepBelowAction::CheckDirection(Vec2 position, Vec2 box, Vec2 direction, float minDist,
                                           BasicState& state, float& distance) {
  MpBotCharacterController& agent = *state.Agent;
  thread_local std::vector<CastHit> hits;
  Physics::BoxCastAll(Rect::FromCenter(position, box), direction, Infinity, agent.AvoidLayerMask,
                      hits);
  distance = std::numeric_limits<float>::max();
  if (hits.empty()) return nullptr;
  // Bottom is used only when the cast met nothing else, so it cannot hide an obstacle listed after
  // it.
  const auto notBottom = std::ranges::find_if(
      hits, [](const CastHit& hit) { return hit.Collider->Host().Name() != ObjectNames::Bottom; });
  const CastHit& hit = notBottom != hits.end() ? *notBottom : hits.front();
  const Vec2 center = hit.Collider->Bounds().Center();
  distance = Distance(hit.Point, position);
  // With minDist 0.5, a hit nearer than 0.05 counts wherever the collider's centre lies. One at
  // 0.3 counts only if the centre is not on the opposite side of the bot.
  const bool counts = distance < TouchingShare * minDist ||
                      (Dot(direction, center - position) >= 0 && distance < minDist);
  if (!counts) return nullptr;
  if (auto* moving = dynamic_cast<MovingState*>(&state)) {
    if (!agent.IsOnRope()) {
      moving->UseRope();
    } else if (hit.Point.x > position.x) {
      // Backs the target off the surface by half of box.y: looking up with box.y 0.5, a hit at (4,
      // 6) gives (4, 5.75).
      moving->TargetPosition = hit.Point - direction * box.y * 0.5f;
    }
  }
  return hit.Collider;
}

void SweepBelowAction::Act(BasicState& basic) {
  auto* const state = dynamic_cast<MovingState*>(&basic);
  if (!state) return;
  MpBotCharacterController& agent = *state->Agent;
  const Vec2 p = agent.Host().Position();
  const Vec2 extents = agent.CloneCollider().Bounds().Extents();
  const Vec2 scale = agent.ColliderCloneTransform().WorldScale();
  const Vec2 box{extents.x * scale.x, extents.y * scale.y};
  const float minDist = extents.y * scale.y;
  float distance = 0;
  state->CloseProximityAbove = CheckDirection(p, box, {0, 1}, minDist, basic, distance);
  if (state->CloseProximityAbove) {
    // With minDist 0.5 the flag is set for an obstacle nearer than 0.15. It must be settled before
    // the downward check, which may itself ask for a rope.
    state->PreventRopeUse = distance < TooCloseShare * minDist;
    if (state->PreventRopeUse) state->ReleaseRope();
  } else {
    state->PreventRopeUse = false;
  }
  state->CloseProximityBelow = CheckDirection(p, box, {0, -1}, minDist, basic, distance);
}

void SweepForwardAction::Act(BasicState& basic) {
  MpBotCharacterController& agent = *basic.Agent;
  const Vec2 p = agent.Host().Position();
  thread_local std::vector<CastHit> hits;
  Physics::BoxCastAll(Rect::FromCenter(p, ForwardSweepBox), {1, 0}, agent.ForwardVisibilityRange,
                      agent.AvoidLayerMask, hits);
  for (const CastHit& hit : hits) {
    Object& object = hit.Collider->Host();
    if (object.HasTag(Tags::BatSpell)) {
      // A bat and the clone that the bots see of it lie at different depths under the swarm.
      BatCluster* const swarm = FindInAncestors<BatCluster>(object);
      if (!swarm) continue;
      const Rect bounds = swarm->ClusterBounds();
      // A swarm whose bounds already span the bot's x is not taken up. If several swarms qualify,
      // the last hit wins.
      if (p.x <= bounds.Min.x || bounds.Max.x <= p.x) agent.TargetBatCluster = swarm;
    } else if (object.HasTag(Tags::Pendulum)) {
      const float ahead = hit.Point.x - p.x;
      // With a visibility range of 20, a pendulum counts when it is less than 6.6 units ahead.
      if (ahead > 0 && ahead < PendulumSightShare * agent.ForwardVisibilityRange) {
        if (Object* parent = object.Parent()) {
          if (auto* pendulum = parent->Find<SarkacScript>()) agent.TargetPendulum = pendulum;
        }
      }
    }
  }
}

}  // namespace zubo::ZuBoAI
