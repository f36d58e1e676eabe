// The geometry behind queries and triggers: convex shapes and where they meet.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/physics/polygon.h"

namespace engine {

// A counter-clockwise convex polygon, or a circle: one corner with a radius.
class Convex {
 public:
  static Convex Polygon(std::span<const Vec2> corners);
  static Convex Box(Vec2 center, Vec2 size);
  static Convex Circle(Vec2 center, float radius);

  std::span<const Vec2> Corners() const { return {_corners.data(), _count}; }
  float Radius() const { return _radius; }
  bool IsCircle() const { return _count == 1; }
  Rect Bounds() const;

  // A circle stays round, and takes the larger of the two scales.
  Convex Transformed(const Affine& transform) const;

 private:
  std::array<Vec2, MaxConvexVertices> _corners{};
  size_t _count = 0;
  float _radius = 0;
};

// Where something that travels first meets a shape. What starts inside meets it at distance 0.
struct Impact {
  float Distance = 0;
  Vec2 Point{};
  Vec2 Normal{};
};

// Whether one of the first shapes comes as near as `gap` to one of the second; 0 asks for an
// overlap.
bool AreWithin(float gap, std::span<const Convex> first, std::span<const Convex> second);

// How deep two polygons overlap, along the axis that parts them soonest; 0 when they do not.
// Circles count as never overlapping.
float OverlapDepth(const Convex& first, const Convex& second);
// The outward normals of a polygon's edges, as unit vectors. A circle has none.
std::span<const Vec2> EdgeNormals(const Convex& shape, std::span<Vec2, MaxConvexVertices> normals);

// `direction` is a unit vector.
std::optional<Impact> CastRay(Vec2 origin, Vec2 direction, float length, const Convex& target);
std::optional<Impact> CastShape(const Convex& shape, Vec2 direction, float length,
                                const Convex& target);

}  // namespace engine
