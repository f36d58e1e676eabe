#include "race/level_art/rock_relief.h"

#include <algorithm>

#include "engine/core/time.h"

namespace zubo {
namespace {

constexpr float LineWidth = 0.13f;
constexpr float RimSpacing = 0.25f;
// The light comes from the upper left, as in all the art.
constexpr Vec2 ShadeShift{-0.75f, 0.6f};
constexpr Vec2 LightShift{0.26f, -0.2f};
// A crescent leaves some of a thin rock bare.
constexpr float DeepestShare = 0.6f;
// A cap thins out between sides whose normals point up by these shares.
constexpr float CapStart = 0.25f;
constexpr float CapFull = 0.7f;
constexpr float CapMargin = 0.5f;

// The same closed path, with no side longer than the rim's spacing.
std::vector<Vec2> Subdivided(std::span<const Vec2> path) {
  std::vector<Vec2> points{path.front()};
  for (size_t i = 1; i < path.size(); ++i) {
    const int pieces = CeilToInt(Distance(path[i - 1], path[i]) / RimSpacing);
    for (int piece = 1; piece <= pieces; ++piece) {
      points.push_back(Lerp(path[i - 1], path[i], static_cast<float>(piece) / pieces));
    }
  }
  return points;
}

Vec2 OutwardAt(std::span<const Vec2> closed, size_t index) {
  const size_t count = closed.size() - 1;
  return Perpendicular(
      Normalized(closed[(index + count - 1) % count] - closed[(index + 1) % count]));
}

}  // namespace

std::vector<Vec2> RoundCorners(std::span<const Vec2> outline, float radius) {
  // Less than half, so that the arcs at the two ends of a side never meet.
  constexpr float LongestShare = 0.4f;
  // Below this sine of the turn, a corner is as good as straight.
  constexpr float SlightestTurn = 0.15f;
  std::vector<Vec2> rounded;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 corner = outline[i];
    const auto towards = [&](size_t index) {
      return ClampLength((outline[index % outline.size()] - corner) * LongestShare, radius);
    };
    const Vec2 back = towards(i + outline.size() - 1);
    const Vec2 on = towards(i + 1);
    if (std::abs(Cross(Normalized(back), Normalized(on))) < SlightestTurn) {
      rounded.push_back(corner);
      continue;
    }
    for (const float t : {0.f, 1 / 3.f, 2 / 3.f, 1.f}) {
      rounded.push_back(corner + back * (1 - t) * (1 - t) + on * t * t);
    }
  }
  return rounded;
}

RockRelief::RockRelief(std::vector<Vec2> outline, Style style)
    : _outline(std::move(outline)),
      _style(std::move(style)),
      _falloff(Sprite::Named("scenery/falloff").OnPage(_style.Page.get())),
      _localBounds{_outline.front(), _outline.front()} {
  for (const Vec2& point : _outline) _localBounds = _localBounds.Including(point);
  _outline.push_back(_outline.front());
}

void RockRelief::Draw(Batcher& batcher) {
  if (!std::exchange(_isBuilt, true)) Build();
  _lastDrawn = Time::FrameCount();
  const Affine transform = Host().DrawTransform();
  batcher.Triangles(_falloff, transform, _shade.Vertices, _shade.Indices, _style.Shade);
  batcher.Triangles(_falloff, transform, _light.Vertices, _light.Indices, _style.Light);
  batcher.Line(transform, _outline, LineWidth, _style.Line);
  if (!_cap.Indices.empty()) batcher.Triangles(_style.Cap, transform, _cap.Vertices, _cap.Indices);
}

std::optional<Rect> RockRelief::Bounds() const {
  return Host().DrawTransform().Bounds(_localBounds.Expanded(Vec2(CapMargin)));
}

void RockRelief::OnAfterFrame() {
  if (!_isBuilt || Time::FrameCount() - _lastDrawn <= FramesKeptUndrawn) return;
  _shade = {};
  _light = {};
  _cap = {};
  _isBuilt = false;
}

void RockRelief::Build() {
  const std::vector<Vec2> rim = Subdivided(_outline);
  _shade = Crescent(rim, ShadeShift);
  _light = Crescent(rim, LightShift);
  if (_style.Cap) _cap = Cap(rim);
}

// What the outline, once shifted, no longer covers.
RockRelief::Ribbon RockRelief::Crescent(std::span<const Vec2> rim, Vec2 shift) const {
  const Vec2 direction = Normalized(shift);
  Ribbon ribbon;
  bool wasDeep = false;
  for (size_t i = 0; i < rim.size(); ++i) {
    const bool isDeep = Dot(OutwardAt(rim, i), direction) < 0;
    const float room = isDeep ? RoomFrom(rim[i], direction) * DeepestShare : 0;
    ribbon.Add({rim[i], {0.5f, 1}}, {rim[i] + ClampLength(shift, room), {0.5f, 0}},
               i > 0 && (isDeep || wasDeep));
    wasDeep = isDeep;
  }
  ribbon.Trim();
  return ribbon;
}

// The picture hangs straight down. It runs to and fro along the rim, since an atlas cannot wrap.
RockRelief::Ribbon RockRelief::Cap(std::span<const Vec2> rim) const {
  const Rect area = _style.Cap.AreaAroundPivot(_style.Cap.WorldSize());
  Ribbon ribbon;
  float travelled = 0;
  float lastShare = 0;
  for (size_t i = 0; i < rim.size(); ++i) {
    if (i > 0) travelled += Distance(rim[i - 1], rim[i]);
    const Vec2 outward = OutwardAt(rim, i);
    const float share = InverseLerp(CapStart, CapFull, outward.y);
    const float depth = std::min(-area.Min.y, RoomFrom(rim[i], {0, -1}));
    const float u = PingPong(travelled / area.Width(), 1);
    ribbon.Add({rim[i] + outward * area.Max.y * share, {u, 1}},
               {rim[i] - Vec2(0, depth * share), {u, 0}}, i > 0 && share + lastShare > 0);
    lastShare = share;
  }
  ribbon.Trim();
  return ribbon;
}

// How far it is from a point of the outline to where a ray from it meets the outline again.
float RockRelief::RoomFrom(Vec2 point, Vec2 direction) const {
  constexpr float OwnSide = 1e-3f;
  float room = Infinity;
  for (size_t i = 1; i < _outline.size(); ++i) {
    const Vec2 side = _outline[i] - _outline[i - 1];
    const Vec2 toSide = _outline[i - 1] - point;
    const float slant = Cross(direction, side);
    if (slant == 0) continue;
    const float distance = Cross(toSide, side) / slant;
    const float along = Cross(toSide, direction) / slant;
    if (distance > OwnSide && along >= 0 && along <= 1) room = std::min(room, distance);
  }
  return room == Infinity ? 0 : room;
}

void RockRelief::Ribbon::Add(const MeshVertex& outer, const MeshVertex& inner, bool joinsLast) {
  const auto first = static_cast<int>(Vertices.size());
  Vertices.insert(Vertices.end(), {outer, inner});
  if (!joinsLast) return;
  for (const int step : {-2, -1, 1, -2, 1, 0})
    Indices.push_back(static_cast<uint16_t>(first + step));
}

void RockRelief::Ribbon::Trim() {
  std::vector<bool> isUsed(Vertices.size());
  for (const uint16_t index : Indices) isUsed[index] = true;
  std::vector<uint16_t> kept(Vertices.size());
  std::vector<MeshVertex> used;
  used.reserve(static_cast<size_t>(std::ranges::count(isUsed, true)));
  for (size_t i = 0; i < Vertices.size(); ++i) {
    if (!isUsed[i]) continue;
    kept[i] = static_cast<uint16_t>(used.size());
    used.push_back(Vertices[i]);
  }
  for (uint16_t& index : Indices) index = kept[index];
  Vertices = std::move(used);
  Indices.shrink_to_fit();
}

}  // namespace zubo
