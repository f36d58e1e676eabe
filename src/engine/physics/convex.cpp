/*
 * Answers how near convex shapes are, how deep they overlap and how far along a path they meet.
 * Nearness and shape casts rest on Box2D's distance query, while ray casts and overlap depth work
 * on the corners directly. An outward normal comes from turning an edge clockwise, which is right
 * only for counter-clockwise corners. Box and Transformed therefore keep that order, and Polygon
 * relies on its caller for it.
 */
#include "engine/physics/convex.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>
#include <ranges>

namespace engine {
namespace {

constexpr float ContactTolerance = 1e-3f;
constexpr int MaxAdvances = 20;

struct Separation {
  float Gap;
  Vec2 OnFirst;
  Vec2 OnSecond;
};

// Box2D's proxy keeps a pointer to the corners it is given, so the converted copy has to live here
// for as long as the query runs. The shape is held by reference and must outlive this too.
class Proxy {
 public:
  explicit Proxy(const Convex& shape) : _shape(shape) {
    std::ranges::transform(shape.Corners(), _corners.begin(),
                           [](Vec2 corner) { return b2Vec2(corner.x, corner.y); });
  }

  void Fill(b2DistanceProxy& proxy) const {
    proxy.Set(_corners.data(), static_cast<int32>(_shape.Corners().size()), _shape.Radius());
  }

 private:
  const Convex& _shape;
  std::array<b2Vec2, MaxConvexVertices> _corners;
};

Separation Separate(const Proxy& first, Vec2 firstShift, const Proxy& second) {
  b2DistanceInput input;
  first.Fill(input.proxyA);
  second.Fill(input.proxyB);
  input.transformA.SetIdentity();
  input.transformA.p.Set(firstShift.x, firstShift.y);
  input.transformB.SetIdentity();
  input.useRadii = true;
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  constexpr float RoundingNoise = 1e-5f;
  // Rounding can leave a tiny distance between shapes that touch. Taking it as 0 lets a caller
  // that asks for a gap of 0 count them as meeting.
  return {output.distance < RoundingNoise ? 0 : output.distance,
          {output.pointA.x, output.pointA.y},
          {output.pointB.x, output.pointB.y}};
}

std::optional<Impact> CastRayAtCircle(Vec2 origin, Vec2 direction, float length, Vec2 center,
                                      float radius) {
  const Vec2 toCenter = center - origin;
  if (Length(toCenter) <= radius) return Impact{0, origin, -direction};
  const float miss = Cross(direction, toCenter);
  if (std::abs(miss) >= radius) return std::nullopt;
  // `miss` is how far the ray's line passes from the center, so the root is half the chord it
  // cuts. From (0, 0) along (1, 0) at a circle of radius 5 around (5, 3): miss 3, half chord 4,
  // distance 5 - 4 = 1.
  const float distance = Dot(toCenter, direction) - std::sqrt(radius * radius - miss * miss);
  if (distance < 0 || distance > length) return std::nullopt;
  const Vec2 point = origin + direction * distance;
  return Impact{distance, point, (point - center) / radius};
}

// Clips the ray against the half-plane of each edge; what is left of it lies inside.
std::optional<Impact> CastRayAtPolygon(Vec2 origin, Vec2 direction, float length,
                                       std::span<const Vec2> corners) {
  float enter = 0;
  float leave = length;
  Vec2 normal = -direction;
  for (size_t index = 0; index < corners.size(); ++index) {
    const Vec2 edge = corners[(index + 1) % corners.size()] - corners[index];
    // Left unscaled, since the edge's length cancels out in `depth / speed`. For a box across the
    // x axis from x = 2 to 4, met from the origin along +x, the left side sets enter to 2 and the
    // right side leave to 4, so the ray hits at 2.
    const Vec2 outward{edge.y, -edge.x};
    const float depth = Dot(outward, corners[index] - origin);
    const float speed = Dot(outward, direction);
    if (speed == 0 && depth < 0) return std::nullopt;
    if (speed > 0) leave = std::min(leave, depth / speed);
    if (speed < 0 && depth / speed > enter) {
      enter = depth / speed;
      normal = outward;
    }
    if (leave < enter) return std::nullopt;
  }
  return Impact{enter, origin + direction * enter, glm::normalize(normal)};
}

// How far along the unit `direction` the first polygon must move for the second to lie wholly
// behind it; 0 or less when it already does.
float DistanceToClear(const Convex& shape, Vec2 direction, const Convex& target) {
  const auto along = [direction](Vec2 corner) { return Dot(corner, direction); };
  return std::ranges::max(target.Corners() | std::views::transform(along)) -
         std::ranges::min(shape.Corners() | std::views::transform(along));
}

}  // namespace

Convex Convex::Polygon(std::span<const Vec2> corners) {
  Convex shape;
  shape._count = std::min(corners.size(), MaxConvexVertices);
  std::ranges::copy(corners.first(shape._count), shape._corners.begin());
  return shape;
}

Convex Convex::Box(Vec2 center, Vec2 size) {
  const Vec2 half = glm::abs(size) / 2.f;
  return Polygon(std::array{center - half, center + Vec2{half.x, -half.y}, center + half,
                            center + Vec2{-half.x, half.y}});
}

Convex Convex::Circle(Vec2 center, float radius) {
  Convex shape = Polygon(std::array{center});
  shape._radius = std::abs(radius);
  return shape;
}

Rect Convex::Bounds() const {
  Rect bounds{_corners[0], _corners[0]};
  for (const Vec2& corner : Corners()) bounds = bounds.Including(corner);
  return bounds.Expanded(Vec2(_radius));
}

Convex Convex::Transformed(const Affine& transform) const {
  Convex result = *this;
  const std::span corners(result._corners.data(), _count);
  for (Vec2& corner : corners) corner = transform.Point(corner);
  // A mirroring transform turns the corners clockwise, so their order is reversed; otherwise the
  // edge normals would point inward.
  if (transform.Determinant() < 0) std::ranges::reverse(corners);
  result._radius *= std::max(Length(transform.X), Length(transform.Y));
  return result;
}

bool AreWithin(float gap, std::span<const Convex> first, std::span<const Convex> second) {
  for (const Convex& one : first) {
    for (const Convex& other : second) {
      if (Separate(Proxy(one), {}, Proxy(other)).Gap <= gap) return true;
    }
  }
  return false;
}

float OverlapDepth(const Convex& first, const Convex& second) {
  if (first.IsCircle() || second.IsCircle()) return 0;
  std::array<Vec2, MaxConvexVertices> normals{};
  float depth = Infinity;
  for (const auto& [one, other] : {std::pair(&first, &second), std::pair(&second, &first)}) {
    // Two convex polygons are apart only if an edge normal of one of them separates them, so
    // trying both sets is enough, and a single axis without overlap settles it.
    for (const Vec2& normal : EdgeNormals(*one, normals)) {
      depth = std::min(depth, DistanceToClear(*other, normal, *one));
      if (depth <= 0) return 0;
    }
  }
  return depth;
}

// The result is a view of the caller's buffer, so the next call with the same buffer overwrites
// it.
std::span<const Vec2> EdgeNormals(const Convex& shape, std::span<Vec2, MaxConvexVertices> normals) {
  if (shape.IsCircle()) return {};
  const std::span<const Vec2> corners = shape.Corners();
  for (size_t index = 0; index < corners.size(); ++index) {
    const Vec2 edge = corners[(index + 1) % corners.size()] - corners[index];
    normals[index] = Normalized({edge.y, -edge.x});
  }
  return normals.first(corners.size());
}

std::optional<Impact> CastRay(Vec2 origin, Vec2 direction, float length, const Convex& target) {
  if (target.IsCircle()) {
    return CastRayAtCircle(origin, direction, length, target.Corners()[0], target.Radius());
  }
  if (SignedArea(target.Corners()) <= 0) return std::nullopt;
  return CastRayAtPolygon(origin, direction, length, target.Corners());
}

// Conservative advancement: the shapes lie on either side of the plane through their closest
// points, so the moving one can safely travel until it reaches that plane.
std::optional<Impact> CastShape(const Convex& shape, Vec2 direction, float length,
                                const Convex& target) {
  const Proxy moving(shape);
  const Proxy fixed(target);
  Impact impact{.Normal = -direction};
  for (int advance = 0; advance < MaxAdvances; ++advance) {
    const Separation separation = Separate(moving, direction * impact.Distance, fixed);
    impact.Point = separation.OnSecond;
    if (separation.Gap <= ContactTolerance) break;
    impact.Normal = glm::normalize(separation.OnFirst - separation.OnSecond);
    const float approach = -Dot(direction, impact.Normal);
    // Stops half a tolerance short of the plane, so that a head-on approach is within tolerance at
    // the next measurement. A gap of 1 closed at an approach of 0.5 takes 0.9995 / 0.5 = 1.999 of
    // travel.
    const float travel = separation.Gap - ContactTolerance / 2;
    constexpr float Parallel = 1e-6f;
    // Moving along the plane or away from it, the shape can never cross it. Reaching it only
    // beyond `length` is a miss as well.
    if (approach < Parallel || impact.Distance + travel / approach > length) return std::nullopt;
    impact.Distance += travel / approach;
  }
  return impact;
}

}  // namespace engine
