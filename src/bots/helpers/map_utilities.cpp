/*
 * Finds the free stretches on vertical lines through a level and strings them into a path from
 * left to right. GetEmptyIntervalsOnVerticalLine casts along a line in both directions, gathers
 * the hits into one solid span for each collider and returns the gaps that are high enough.
 * FindPathThroughLevel asks it at the x of each obstacle it keeps, and picks one gap by size,
 * chance and height.
 */
#include "bots/helpers/map_utilities.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "race/layers.h"
#include "race/level/level_data.h"

namespace zubo::ZuBoAI {
namespace {

// The casts reach well beyond the playing space, so that a span's far edge is always found.
constexpr float CastTop = 21;
constexpr float CastBottom = -18;
constexpr float WaypointSpacing = 1;
// Added to a random number from 0 to 1, this scales a gap's size by 0.5 to 1.5. A gap of 4 scores
// 2 to 6 and a gap of 3 scores 1.5 to 4.5, so the larger one is likelier to win but not certain
// to.
constexpr float LeastScoreFactor = 0.5f;

struct Span {
  const Collider* Owner;
  VerticalBounds Bounds;
};

// The returned reference holds only until the next call, which may grow the vector and move its
// elements.
Span& SpanOf(std::vector<Span>& spans, const Collider* collider) {
  const auto found = std::ranges::find(spans, collider, &Span::Owner);
  if (found != spans.end()) return *found;
  // The bounds start inverted, so the first hit replaces them in both max and min.
  return spans.emplace_back(Span{collider, {-Infinity, Infinity}});
}

// Obstacles with these tags get no waypoint of their own, yet their colliders still count as solid
// on another obstacle's line if the mask includes them.
bool IsLeftOutOfPath(const Object& obstacle) {
  return obstacle.HasTag(Tags::BatSpell) || obstacle.HasTag(Tags::Danger) ||
         obstacle.HasTag(Tags::Pendulum);
}

}  // namespace

std::vector<VerticalBounds> MapUtilities::GetEmptyIntervalsOnVerticalLine(float xCoord,
                                                                          float colliderHeight,
                                                                          LayerMask mask) {
  thread_local std::vector<CastHit> hits;
  thread_local std::vector<Span> spans;
  spans.clear();
  // The downward cast supplies the upper edges of the spans, and the upward cast below supplies
  // the lower ones.
  Physics::LinecastAll({xCoord, CastTop}, {xCoord, CastBottom}, mask, hits);
  for (const CastHit& hit : hits) {
    float& upper = SpanOf(spans, hit.Collider).Bounds.Upper;
    upper = std::max(upper, hit.Point.y);
  }
  Physics::LinecastAll({xCoord, CastBottom}, {xCoord, CastTop}, mask, hits);
  for (const CastHit& hit : hits) {
    float& lower = SpanOf(spans, hit.Collider).Bounds.Lower;
    lower = std::min(lower, hit.Point.y);
  }
  // The caller can't tell this empty result from a line without gaps, and passes over the obstacle
  // in both cases.
  if (spans.size() > MaxIntervalCount) return {};

  std::vector<VerticalBounds> ordered;
  ordered.reserve(spans.size());
  for (const Span& span : spans) {
    const auto below = std::ranges::find_if(
        ordered, [&](const VerticalBounds& placed) { return placed.Upper <= span.Bounds.Lower; });
    ordered.insert(below, span.Bounds);
  }
  // With no spans, size() - 1 wraps round to the largest size_t, and the test j < ordered.size()
  // then ends the loop before it reads anything.
  for (size_t j = ordered.size() - 1; j >= 1 && j < ordered.size(); --j) {
    if (ordered[j].Upper > ordered[j - 1].Lower) {
      ordered[j - 1].Lower = std::min(ordered[j - 1].Lower, ordered[j].Lower);
      ordered.erase(ordered.begin() + static_cast<ptrdiff_t>(j));
    }
  }

  std::vector<VerticalBounds> free;
  float top = MapUpperLimit;
  for (const VerticalBounds& span : ordered) {
    // For a body 1 high and a highest span from 3 down to 2, the gap is 7 - 3 = 4, which gives
    // centres from 6.5 down to 3.5. The next gap is then measured from 2.
    if (top - span.Upper > colliderHeight) {
      free.push_back({top - colliderHeight / 2, span.Upper + colliderHeight / 2});
    }
    top = span.Lower;
    if (span.Lower <= MapLowerLimit) break;
  }
  return free;
}

std::vector<Vec2> MapUtilities::FindPathThroughLevel(const BaseLevelData& level,
                                                     float colliderHeight, LayerMask mask) {
  const Vec2 start = level.StartPointPosition();
  const Vec2 end = level.DropAreaCenter();
  std::vector<Vec2> obstacles;
  for (const Handle<Object>& obstacle : level.LevelObstacles) {
    if (!obstacle || IsLeftOutOfPath(*obstacle)) continue;
    const Vec2 position = obstacle->Position();
    if (position.x > start.x && position.x < end.x) obstacles.push_back(position);
  }
  std::ranges::sort(obstacles, {}, &Vec2::x);

  std::vector<Vec2> path{start};
  std::optional<float> lastWaypointX;
  for (const Vec2& obstacle : obstacles) {
    const std::vector<VerticalBounds> free =
        GetEmptyIntervalsOnVerticalLine(obstacle.x, colliderHeight, mask);
    if (free.empty()) continue;
    // This is set by the time it is read: the list is not empty and each score is above minus
    // infinity.
    const VerticalBounds* chosen = nullptr;
    float bestScore = -Infinity;
    for (const VerticalBounds& interval : free) {
      float score =
          (interval.Upper - interval.Lower) * (Random::Shared().Range(0.f, 1.f) + LeastScoreFactor);
      if (interval.Lower < MidHeight && MidHeight < interval.Upper) score *= MidHeightBonus;
      if (score > bestScore) {
        bestScore = score;
        chosen = &interval;
      }
    }
    // The test comes after the scoring, so a skipped obstacle still draws random numbers, and
    // moving it up would change later choices. After a waypoint at x = 10, an obstacle at 11 is
    // skipped and one at 11.5 is kept.
    if (lastWaypointX && obstacle.x - *lastWaypointX <= WaypointSpacing) continue;
    path.emplace_back(obstacle.x, chosen->Center());
    lastWaypointX = obstacle.x;
  }
  path.push_back(end);
  return path;
}

}  // namespace zubo::ZuBoAI
