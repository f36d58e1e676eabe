// The meeting of two line segments.
#pragma once

#include <optional>

#include "foundation/prelude.h"

namespace zubo::GeometryUtility {

// Where p1-p2 meets p3-p4. Touching at an end counts; parallel segments never meet.
inline std::optional<Vec2> LineSegmentIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
  constexpr float Parallel = 0.000001f;
  const Vec2 d12 = p2 - p1;
  const Vec2 d34 = p4 - p3;
  const float denom = Cross(d12, d34);
  if (std::abs(denom) <= Parallel) return std::nullopt;

  // How far along each segment the lines cross, times `denom`.
  const float tNum = Cross(d12, p1 - p3);
  const float sNum = Cross(d34, p1 - p3);
  const auto isWithin = [denom](float num) {
    return num >= std::min(denom, 0.0f) && num <= std::max(denom, 0.0f);
  };
  if (!isWithin(tNum) || !isWithin(sNum)) return std::nullopt;
  return p3 + d34 * tNum / denom;
}

}  // namespace zubo::GeometryUtility
