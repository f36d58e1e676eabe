// Turns a glyph's coverage into distances from its edge.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

// `coverage` is `oversampling` times as large as the field on each side. In the field 128 is the
// edge, and 0 and 255 lie `reach` of its texels outside and inside.
std::vector<std::uint8_t> DistanceField(std::span<const std::uint8_t> coverage, PixelSize fieldSize,
                                        int oversampling, float reach);

}  // namespace engine
