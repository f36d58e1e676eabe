/*
 * Picks the point at which an agent passes a collider, copies colliders for queries and draws
 * outlines for debugging. Polygons are handled by their points, moved by the offset and then into
 * world space; other shapes fall back on their bounds or, for a box, on its corners.
 */
#include "foundation/collider_extensions.h"

#include "engine/render/line_renderer.h"

namespace zubo {
namespace {

// Returns a corner, never a point along an edge. Of equally near corners the first wins, and a
// polygon without points gives (0, 0).
Vec2 PointNearestToHeight(const PolygonCollider& polygon, float height) {
  constexpr float NearEnough = 0.01f;
  Vec2 best{};
  float bestDistance = Infinity;
  for (const Vec2& local : polygon.Points()) {
    const Vec2 point = polygon.Host().LocalToWorld(local + polygon.Offset());
    const float distance = std::abs(point.y - height);
    if (distance >= bestDistance) continue;
    best = point;
    bestDistance = distance;
    // Close enough to stop: a later corner might be nearer, but by less than 0.01.
    if (distance < NearEnough) break;
  }
  return best;
}

std::vector<Vec2> WorldOutline(const Collider& col) {
  std::vector<Vec2> outline;
  if (const auto* polygon = dynamic_cast<const PolygonCollider*>(&col)) {
    for (const Vec2& point : polygon->Points()) {
      outline.push_back(col.Host().LocalToWorld(point + col.Offset()));
    }
  } else if (dynamic_cast<const BoxCollider*>(&col)) {
    const std::span corners = col.Shapes().front().Corners();
    outline.assign(corners.begin(), corners.end());
  }
  return outline;
}

}  // namespace

Vec2 ColliderExtensions::GetExtreme(const Collider& col, Vec2 agentPos, float agentHeight,
                                    float upperLimit, float lowerLimit, bool forceUpper) {
  const Rect& bounds = col.Bounds();
  const bool standsOnBottom = std::abs(bounds.Min.y - lowerLimit) < agentHeight;
  const bool hangsFromTop = std::abs(bounds.Max.y - upperLimit) < agentHeight;
  const bool isTopNearer =
      std::abs(bounds.Max.y - agentPos.y) < std::abs(bounds.Min.y - agentPos.y);
  // A collider near the lower limit is passed over its top, even if it also reaches the upper one.
  // With bounds from 0 to 3, a lower limit of 0 and an agent height of 1, the bottom is 0 away, so
  // the top is taken wherever the agent is.
  const bool takesTop = forceUpper || standsOnBottom || (!hangsFromTop && isTopNearer);
  if (const auto* polygon = dynamic_cast<const PolygonCollider*>(&col)) {
    return PointNearestToHeight(*polygon, takesTop ? upperLimit : lowerLimit);
  }
  return {bounds.Center().x, takesTop ? bounds.Max.y : bounds.Min.y};
}

Collider& ColliderExtensions::CreateCloneCollider(const Collider& col) {
  Object& clone = col.Host().AddChild(col.Host().Name() + "_clone_collider");
  clone.SetTag(col.Host().Tag());
  clone.SetLayer(IgnoredCollidersLayer);
  return col.CopyShapeTo(clone);
}

void ColliderExtensions::DebugDraw(const Collider& col, Color color, float duration) {
  constexpr float LineWidth = 0.03f;
  std::vector<Vec2> outline = WorldOutline(col);
  // Shapes other than polygons and boxes have no outline, so nothing is created for them.
  if (outline.empty()) return;
  // Repeats the first point to close the line.
  outline.push_back(outline.front());
  auto& line = Object::Create("DebugOutline").Add<LineRenderer>();
  line.Points = std::move(outline);
  line.Width = LineWidth;
  line.Tint = color;
  line.SortingLayer = std::numeric_limits<int>::max();
  line.Host().DestroyAfter(duration);
}

}  // namespace zubo
