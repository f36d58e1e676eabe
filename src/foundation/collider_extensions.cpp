#include "foundation/collider_extensions.h"

namespace zubo {
namespace {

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
    if (distance < NearEnough) break;
  }
  return best;
}

}  // namespace

Vec2 ColliderExtensions::GetExtreme(const Collider& col, Vec2 agentPos, float agentHeight,
                                    float upperLimit, float lowerLimit, bool forceUpper) {
  const Rect& bounds = col.Bounds();
  const bool standsOnBottom = std::abs(bounds.Min.y - lowerLimit) < agentHeight;
  const bool hangsFromTop = std::abs(bounds.Max.y - upperLimit) < agentHeight;
  const bool isTopNearer =
      std::abs(bounds.Max.y - agentPos.y) < std::abs(bounds.Min.y - agentPos.y);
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

}  // namespace zubo
