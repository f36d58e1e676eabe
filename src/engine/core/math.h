// Vectors, rectangles, 2D transforms and the scalar helpers of game code. Angles are in degrees,
// anticlockwise, and y points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <limits>
#include <numbers>

namespace engine {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

// NaN becomes 0, so a ratio of 0/0 is safe to pass.
constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
  return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Zero counts as positive.
constexpr float Sign(float value) { return value >= 0 ? 1 : -1; }

// These saturate at the range of int and turn NaN into 0. Rounding is half to even.
int TruncateToInt(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

bool Approximately(float a, float b);
float Repeat(float value, float length);
float PingPong(float value, float length);
float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
// Approaches the target like a critically damped spring; `velocity` is kept between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);

inline float Length(Vec2 v) { return glm::length(v); }
inline float LengthSquared(Vec2 v) { return glm::dot(v, v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }
// A vector too short to have a direction gives zero.
Vec2 Normalized(Vec2 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec2 Rotated(Vec2 v, float degrees);
float AngleOf(Vec2 v);
float SignedAngle(Vec2 from, Vec2 to);
float Angle(Vec2 from, Vec2 to);
// The shorter turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);

struct Rect {
  Vec2 Min{};
  Vec2 Max{};

  static Rect FromCenter(Vec2 center, Vec2 size) {
    return {center - size * 0.5f, center + size * 0.5f};
  }
  static Rect FromCorner(Vec2 corner, Vec2 size) { return {corner, corner + size}; }

  Vec2 Size() const { return Max - Min; }
  Vec2 Extents() const { return Size() * 0.5f; }
  Vec2 Center() const { return (Min + Max) * 0.5f; }
  float Width() const { return Max.x - Min.x; }
  float Height() const { return Max.y - Min.y; }
  bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
  bool Contains(Vec2 p) const {
    return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y;
  }
  bool Overlaps(const Rect& other) const {
    return Min.x <= other.Max.x && other.Min.x <= Max.x && Min.y <= other.Max.y &&
           other.Min.y <= Max.y;
  }
  Rect Expanded(Vec2 margin) const { return {Min - margin, Max + margin}; }
  Rect Including(Vec2 p) const { return {glm::min(Min, p), glm::max(Max, p)}; }
  Rect Union(const Rect& other) const { return Including(other.Min).Including(other.Max); }
  bool Encloses(const Rect& other) const { return Contains(other.Min) && Contains(other.Max); }
  Rect Intersection(const Rect& other) const {
    return {glm::max(Min, other.Min), glm::min(Max, other.Max)};
  }
  bool operator==(const Rect&) const = default;
};

// Maps a point p to Origin + X * p.x + Y * p.y.
struct Affine {
  Vec2 X{1, 0};
  Vec2 Y{0, 1};
  Vec2 Origin{};

  // Scales, then rotates, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  Vec2 Direction(Vec2 v) const { return X * v.x + Y * v.y; }
  Vec2 Point(Vec2 p) const { return Origin + Direction(p); }
  Rect Bounds(const Rect& rect) const;
  float Determinant() const { return Cross(X, Y); }
  // A transform that is scaled to nothing has no inverse, and gives one that maps all to zero.
  Affine Inverse() const;
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.X), Direction(inner.Y), Point(inner.Origin)};
  }
  bool operator==(const Affine&) const = default;
};

}  // namespace engine
