// Splits an outline into the small convex pieces that the solver can collide.
#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

inline constexpr size_t MaxConvexVertices = 8;

// Counter-clockwise convex pieces that together cover `outline`, which may be concave and wound
// either way. Empty when the outline crosses itself or encloses nothing.
std::vector<std::vector<Vec2>> SplitIntoConvex(std::span<const Vec2> outline);

// Positive for a counter-clockwise outline.
float SignedArea(std::span<const Vec2> outline);

}  // namespace engine
