// Lays a repeating picture along a path.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/batcher.h"

namespace engine {

// A quadrilateral within one repeat of the picture, since an atlas cannot wrap around.
using StripPiece = std::array<MeshVertex, 4>;

struct StripShape {
  // How far the picture's top reaches to the left of the path, and its bottom to the right.
  float Left = 0;
  float Right = 0;
  float RepeatLength = 1;
};

// From a point of the path to the left rim of a band that reaches one unit to each side, with
// mitred corners. A path that ends where it began is closed.
Vec2 MitreAt(std::span<const Vec2> path, std::size_t index);

void AppendStrip(std::span<const Vec2> path, const StripShape& shape,
                 std::vector<StripPiece>& pieces);

}  // namespace engine
