/*
 * Predicts the bot's path, as an arc on the rope or a fall without it, and picks the point to
 * steer for. Act tests the path twice, with lines along its outline and with the bot's clone at
 * each body position, and stores the path, its cleanness, the time to collision and the target in
 * the MovingState. A blocked path leads to ChooseGap, which turns to GetPassagePoint when the
 * vertical line at the obstacle has no free interval. Act also uses the spell box index that
 * SweepAction leaves in the state, so that sweep should run first.
 */
#include "bots/actions/trajectory_sweep_action.h"

#include "bots/helpers/map_utilities.h"
#include "bots/helpers/sweep_helpers.h"
#include "bots/mp_bot_character_controller.h"
#include "bots/states/moving_state.h"
#include "foundation/collider_extensions.h"
#include "foundation/geometry_utility.h"
#include "race/character/rope_controller.h"
#include "race/layers.h"

namespace zubo::ZuBoAI {
namespace {

constexpr int ArcSegmentCount = 10;
constexpr float ThicknessShare = 0.8f;
constexpr float ExtremeLimit = 7;
constexpr float GapAimShare = 0.66f;
constexpr int PassageTries = 10;
constexpr float Largest = std::numeric_limits<float>::max();

// Both limits are outside. The searches below rely on this to stop when a try lands on a limit.
bool IsInsideMap(float y) {
  return y > MapUtilities::MapLowerLimit && y < MapUtilities::MapUpperLimit;
}

}  // namespace

// Measures to the path's points, not to the segments between them. An empty path gives Largest.
float TrajectorySweepAction::SqrDistanceToCurrentTrajectory(Vec2 position,
                                                            const std::vector<Vec2>& trajectory) {
  float nearest = Largest;
  for (const Vec2& point : trajectory) nearest = std::min(nearest, LengthSquared(point - position));
  return nearest;
}

// Moves the shared clone and leaves it at the tested place, so code that queries the clone must
// position it first.
bool TrajectorySweepAction::IsCloneFree(MpBotCharacterController& agent, Vec2 position) {
  agent.ColliderCloneTransform().SetPosition(position);
  return Physics::OverlapCollider(agent.CloneCollider(), agent.AvoidLayerMask, _colliderCache)
      .empty();
}

void TrajectorySweepAction::Act(BasicState& basic) {
  auto* const state = dynamic_cast<MovingState*>(&basic);
  if (!state) return;
  MpBotCharacterController& agent = *state->Agent;
  const Vec2 p = agent.Host().Position();
  const Vec2 v = agent.ActorRigidbody().Velocity;
  const bool onRope = agent.IsOnRope();

  const Collider* const own = agent.ActorCollider();
  const Vec2 scale = agent.ColliderCloneTransform().WorldScale();
  // Without a collider of its own the bot is swept with zero thickness, and ChooseGap later gets a
  // height of 0.
  const Vec2 ownExtents = own ? own->Bounds().Extents() : Vec2{};
  const float acrossArc = ownExtents.y * scale.y * ThicknessShare;
  const float acrossFall = ownExtents.x * scale.x * ThicknessShare;

  thread_local PredictedPath path;
  // A drunk bot looks only half as far ahead, by arc angle or by number of fall segments.
  if (onRope) {
    const Vec2 anchor = agent.RopeController()->LastChainPoint;
    SweepHelpers::CalculateArc(ArcSegmentCount, path, Length(v), p, anchor,
                               agent.IsDrunk ? agent.ArcAngle / 2 : agent.ArcAngle, acrossArc);
  } else {
    SweepHelpers::CalculateFall(
        v, p, agent.IsDrunk ? agent.FreeFallSegmentCount / 2 : agent.FreeFallSegmentCount,
        acrossFall, path);
  }
  const std::vector<Vec2>& outline = path.Outline;
  const std::vector<float>& times = path.TimeStamps;

  // Starts at the largest value so that the first segment hit is recorded.
  state->NextCollisionETA = Largest;
  const Collider* recordedHit = nullptr;
  Vec2 segmentStart{};
  Vec2 segmentEnd{};
  state->CurrentTrajectory = outline;
  thread_local std::vector<Collider*> overlapped;
  overlapped.clear();
  bool hitFound = false;

  // Writing i + 1 on the left keeps an empty outline from wrapping the unsigned size. The time
  // stamps must cover the outline's points, since both ends of a segment are looked up.
  for (size_t i = 0; i + 1 < outline.size(); ++i) {
    const std::optional<CastHit> hit =
        Physics::Linecast(outline[i], outline[i + 1], agent.AvoidLayerMask);
    // On the rope, a segment whose hit is water does not count as a collision; in a fall it does.
    if (!hit || (onRope && hit->Collider->Host().HasTag(Tags::Water))) continue;
    if (times[i] < state->NextCollisionETA) {
      // The collision is placed in the middle of the segment: one that runs from 0.4 to 0.6 gives
      // 0.5.
      state->NextCollisionETA = (times[i] + times[i + 1]) / 2;
      recordedHit = hit->Collider;
      segmentStart = outline[i];
      segmentEnd = outline[i + 1];
      hitFound = true;
    }
  }

  state->IsCurrentTrajectoryClean = true;
  Object& clone = agent.ColliderCloneTransform();
  const Collider& shape = agent.CloneCollider();
  // The lines can miss what the whole body would touch, so the clone is tried at each position.
  // Only the first collider found at a position is noted, once, which makes overlapped.front() the
  // first obstacle in path order.
  for (const Vec2& position : path.BodyPositions) {
    clone.SetPosition(position);
    const std::span<Collider*> found =
        Physics::OverlapCollider(shape, agent.AvoidLayerMask, _colliderCache);
    if (found.empty()) continue;
    if (std::ranges::find(overlapped, found.front()) == overlapped.end()) {
      overlapped.push_back(found.front());
    }
    state->IsCurrentTrajectoryClean = false;
  }

  // An overlap of the body overrides the time found by the line test, and is timed by the centre
  // of the first obstacle.
  if (!overlapped.empty()) {
    const std::vector<Vec2> firstHalf(outline.begin(),
                                      outline.begin() + static_cast<ptrdiff_t>(outline.size() / 2));
    state->NextCollisionETA =
        times[times.size() / 2] *
        SweepHelpers::CalculateTOnArc(firstHalf, overlapped.front()->Bounds().Center().x);
  }
  // A clean path gives no reason to go on descending.
  if (state->IsCurrentTrajectoryClean && state->VerticalSpeed() < 0) state->SetVerticalSpeed(0);

  const bool boxInSight = state->SpellboxInSight >= 0;
  if (boxInSight || hitFound || !overlapped.empty()) {
    std::optional<Vec2> target;
    // A spell box in sight takes precedence over the way round an obstacle.
    if (hitFound && !boxInSight) {
      Vec2 obstacle = (segmentStart + segmentEnd) / 2.f;
      // A path that is not clean has at least one entry in overlapped, so front() is valid here.
      // Water keeps the middle of the hit segment as the obstacle point.
      if (!state->IsCurrentTrajectoryClean && !overlapped.front()->Host().HasTag(Tags::Water)) {
        obstacle =
            ColliderExtensions::GetExtreme(*overlapped.front(), p, shape.Bounds().Height() / 2,
                                           ExtremeLimit, -ExtremeLimit, false);
      }
      target = ChooseGap(agent, *state, obstacle, own ? own->Bounds().Height() : 0);
    } else if (boxInSight) {
      const auto index = static_cast<uint8_t>(state->SpellboxInSight);
      const Vec2* box = state->SpellBoxPositions ? state->SpellBoxPositions->Find(index) : nullptr;
      target = box ? *box : Vec2{};
    } else {
      // The body touches something that no line met, and there is no box to go for: the bot stops
      // steering rather than aim at an unknown point.
      state->SetVerticalSpeed(0);
      state->SetHorizontalSpeed(0);
    }
    if (target) {
      // When the recorded line hit is the finish area, its sibling drop area becomes the target,
      // even in place of a spell box.
      if (recordedHit && recordedHit->Host().Name() == ObjectNames::FinishArea) {
        if (Object* parent = recordedHit->Host().Parent()) {
          if (Object* drop = parent->FindChild(ObjectNames::DropArea)) target = drop->Position();
        }
      }
      // Only a target ahead is taken. For one behind, a bot on the rope keeps its old target and
      // speeds, while one in the air stops steering.
      if (target->x > p.x) {
        state->TargetPosition = target;
        if (!onRope) state->UseRope();
      } else if (!onRope) {
        state->SetVerticalSpeed(0);
        state->SetHorizontalSpeed(0);
      }
    }
  }

  if (agent.IsGhost()) return;
  // On a blocked path the target stands until the bot has passed it, or stays absent if there is
  // none. Otherwise the next waypoint replaces whatever was chosen above.
  if (!state->IsCurrentTrajectoryClean &&
      (!state->TargetPosition || p.x <= state->TargetPosition->x)) {
    return;
  }
  state->TargetPosition = state->NextWaypoint(p.x);
  state->NextCollisionETA = SweepHelpers::CalculateTOnArc(outline, state->TargetPosition->x);
}

// Scores the free intervals by size, with a bonus for one that contains the map's middle height,
// and aims 0.66 of the way up the winner: an interval from 2 to 5 gives 3.98.
Vec2 TrajectorySweepAction::ChooseGap(MpBotCharacterController& agent, MovingState& state,
                                      Vec2 obstacle, float height) {
  const Vec2 p = agent.Host().Position();
  const std::vector<VerticalBounds> free =
      MapUtilities::GetEmptyIntervalsOnVerticalLine(obstacle.x, height, agent.AvoidLayerMask);
  if (free.empty()) {
    PassageLocation location = PassageLocation::None;
    return GetPassagePoint(agent, location, obstacle, agent.GetRopeContactPoint());
  }
  const VerticalBounds* best = &free.front();
  float bestScore = -Largest;
  for (const VerticalBounds& interval : free) {
    const float size = std::abs(interval.Upper - interval.Lower);
    float score =
        interval.Lower < MapUtilities::MidHeight && MapUtilities::MidHeight < interval.Upper
            ? MapUtilities::MidHeightBonus * size
            : size;
    if (!state.CurrentTrajectory.empty()) {
      score /= SqrDistanceToCurrentTrajectory({obstacle.x, MapUtilities::MidHeight},
                                              state.CurrentTrajectory);
    }
    const Vec2 aim{obstacle.x, interval.Lower + GapAimShare * (interval.Upper - interval.Lower)};
    // An interval that the bot cannot see scores 0 but stays eligible. If all are hidden, the
    // first is kept, because a later 0 does not beat an equal score.
    if (Physics::Linecast(p, aim, agent.AvoidLayerMask)) score = 0;
    if (score > bestScore) {
      best = &interval;
      bestScore = score;
    }
  }
  return {obstacle.x, best->Lower + GapAimShare * (best->Upper - best->Lower)};
}

// The tries lie 1, 3, 6, 10, ... steps from the start: the offset grows by one more step each time.
Vec2 TrajectorySweepAction::GetPassagePoint(MpBotCharacterController& agent,
                                            PassageLocation& passageLocation, Vec2 obstaclePoint,
                                            Vec2 ropeContactPoint) {
  const Vec2 p = agent.Host().Position();
  const Vec2 x = obstaclePoint;
  passageLocation = PassageLocation::None;
  // Where the line from the bot to its rope contact crosses the obstacle's vertical. If they do
  // not meet, the map's upper limit stands in.
  const Vec2 crossing = GeometryUtility::LineSegmentIntersection(p, ropeContactPoint,
                                                                 {x.x, MapUtilities::MapLowerLimit},
                                                                 {x.x, MapUtilities::MapUpperLimit})
                            .value_or(Vec2{x.x, MapUtilities::MapUpperLimit});

  std::optional<Vec2> result;
  float best = Largest;
  // The step is a tenth of the way to the crossing, so the fourth try, ten steps out, lands on it
  // and later ones go beyond. A crossing below the obstacle makes the step negative.
  float step = (crossing.y - x.y) * 0.1f;
  float y = x.y;
  for (int i = 1; i <= PassageTries; ++i) {
    y += step * static_cast<float>(i);
    if (!IsInsideMap(y)) break;
    if (IsCloneFree(agent, {x.x, y})) {
      result = Vec2{x.x, y};
      passageLocation = PassageLocation::BetweenContactAndIntersection;
      best = std::abs(y - x.y);
      break;
    }
  }

  // A place below the obstacle wins when it is nearer than the one found above.
  step = (MapUtilities::MapLowerLimit - x.y) * 0.1f;
  y = x.y;
  for (int j = 1; j <= PassageTries; ++j) {
    y += step * static_cast<float>(j);
    if (!IsInsideMap(y)) break;
    const float offset = std::abs(y - x.y);
    // While nothing has been found above, best is still Largest and any free place will do. The
    // distance is compared first, which saves an overlap query for a place that could not win.
    if (offset < best && IsCloneFree(agent, {x.x, y})) {
      result = Vec2{x.x, y};
      passageLocation = PassageLocation::BetweenContactAndLower;
      break;
    }
    // Offsets only grow, so no later try can be nearer.
    if (offset > best) break;
  }
  if (result) return *result;

  // Reached only when both searches failed. If the crossing is already the upper limit, the step
  // is 0 and the first try counts as outside the map.
  step = (MapUtilities::MapUpperLimit - crossing.y) * 0.1f;
  y = crossing.y;
  for (int j = 1; j <= PassageTries; ++j) {
    y += step * static_cast<float>(j);
    if (!IsInsideMap(y)) break;
    if (IsCloneFree(agent, {x.x, y})) {
      passageLocation = PassageLocation::BetweenIntersectionAndUpper;
      return {x.x, y};
    }
  }
  // The last resort is returned without an overlap test, and passageLocation stays None to tell it
  // from a place that was found.
  return {x.x, MapUtilities::MapUpperLimit};
}

}  // namespace zubo::ZuBoAI
