#include "engine/render/coverage.h"

#include <algorithm>
#include <glm/common.hpp>

namespace engine {
namespace {

constexpr int BlockSize = 8;

Pixel Canonical(Pixel pixel) { return pixel.A == 0 ? Pixel{} : pixel; }

Coverage::Patch Survey(const Bitmap& bitmap, PixelSize corner) {
  const PixelSize end = glm::min(corner + BlockSize, bitmap.Size());
  const Pixel first = Canonical(bitmap.At(corner.x, corner.y));
  bool isOpaque = true;
  bool isUniform = true;
  for (int y = corner.y; y < end.y && (isOpaque || isUniform); ++y) {
    for (int x = corner.x; x < end.x; ++x) {
      const Pixel pixel = Canonical(bitmap.At(x, y));
      isOpaque &= pixel.A == Pixel::Full;
      isUniform &= pixel == first;
    }
  }
  return {isOpaque, isUniform ? std::optional(first) : std::nullopt};
}

}  // namespace

// A whole block halves into whole texels down to the coarsest level, so its middle is white in
// each, and a filter that reads there mixes white with white.
Coverage::Coverage(const Bitmap& bitmap)
    : _size(bitmap.Size()), _columns((_size.x + BlockSize - 1) / BlockSize) {
  constexpr Pixel White{Pixel::Full, Pixel::Full, Pixel::Full, Pixel::Full};
  for (int y = 0; y < _size.y; y += BlockSize) {
    for (int x = 0; x < _size.x; x += BlockSize) {
      const Patch& block = _blocks.emplace_back(Survey(bitmap, {x, y}));
      const bool isWhole = x + BlockSize <= _size.x && y + BlockSize <= _size.y;
      if (!_white && isWhole && block.Uniform == White) {
        _white = (Vec2(x, y) + BlockSize / 2.0f) / Vec2(_size);
      }
    }
  }
}

Coverage::Patch Coverage::Between(PixelSize first, PixelSize last) const {
  first = glm::clamp(first, PixelSize(0), _size - 1) / BlockSize;
  last = glm::clamp(last, PixelSize(0), _size - 1) / BlockSize;
  Patch all = _blocks[first.y * _columns + first.x];
  for (int y = first.y; y <= last.y && (all.IsOpaque || all.Uniform); ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const Patch& block = _blocks[y * _columns + x];
      all.IsOpaque &= block.IsOpaque;
      if (all.Uniform != block.Uniform) all.Uniform.reset();
    }
  }
  return all;
}

}  // namespace engine
