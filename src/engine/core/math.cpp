/*
 * Does the scalar, angle, vector and transform arithmetic of game code. Conversions to int all end
 * in `TruncateToInt`, and wrapping rests on `Repeat`. Nothing here keeps state: `SmoothDamp`
 * leaves its velocity with the caller.
 */
#include "engine/core/math.h"

namespace engine {

int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  using Limits = std::numeric_limits<int>;
  // Clamped first, because casting a double that int cannot hold is undefined.
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

bool Approximately(float a, float b) {
  // The tolerance scales with the larger value, so 1e-9 does not approximate 0.
  return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float Repeat(float value, float length) {
  // `floor` makes negatives wrap upwards: -1 with length 5 gives -1 + 5 = 4. The clamp absorbs
  // rounding error.
  return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
  // For 7 with length 5, `Repeat` over 10 gives 7, which is 2 from the peak, so the result is 3.
  return length - std::abs(Repeat(value, length * 2) - length);
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
  return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
  // The offset obeys x'' = -2w x' - w^2 x, whose solution is (x0 + (v0 + w x0) t) e^(-wt).
  const float omega = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-omega * deltaTime);
  const float offset = from - to;
  const float drift = (velocity + omega * offset) * deltaTime;
  velocity = (velocity - omega * drift) * decay;
  return to + (offset + drift) * decay;
}

Vec2 Normalized(Vec2 v) {
  const float length = Length(v);
  return length > 1e-5f ? v / length : Vec2{};
}

Vec2 ClampLength(Vec2 v, float maxLength) {
  return Length(v) > maxLength ? Normalized(v) * maxLength : v;
}

Vec2 Rotated(Vec2 v, float degrees) { return Affine::From({}, degrees, {1, 1}).Direction(v); }
float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * RadiansToDegrees; }
// Dot and cross are the cosine and sine of the angle times both lengths, so neither vector needs
// normalizing.
float SignedAngle(Vec2 from, Vec2 to) { return AngleOf({Dot(from, to), Cross(from, to)}); }
float Angle(Vec2 from, Vec2 to) { return std::abs(SignedAngle(from, to)); }

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  // From 10 to 350 the turn is 340, which becomes -20.
  return turn > 180 ? turn - 360 : turn;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const Vec2 axis{std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians)};
  return {axis * scale.x, Perpendicular(axis) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  // Absolute axes add up each side's reach: a 2 by 2 square turned 45 degrees gets sides of about
  // 2.83.
  const Vec2 size = glm::abs(X) * rect.Width() + glm::abs(Y) * rect.Height();
  return Rect::FromCenter(Point(rect.Center()), size);
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
  Affine inverse{Vec2{Y.y, -X.y} / determinant, Vec2{-Y.x, X.x} / determinant, {}};
  // Needs the inverse axes set above, and makes the old origin map back to zero.
  inverse.Origin = -inverse.Direction(Origin);
  return inverse;
}

}  // namespace engine
