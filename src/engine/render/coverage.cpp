#include "engine/render/coverage.h"

#include <algorithm>
#include <glm/common.hpp>

namespace engine {
namespace {

constexpr int BlockSize = 8;

Pixel Canonical(Pixel pixel) { return pixel.A == 0 ? Pixel{} : pixel; }

// A block of the band, which holds `rows` rows.
Coverage::Patch Survey(const Bitmap& band, int left, int rows) {
  const int right = std::min(left + BlockSize, band.Size().x);
  const Pixel first = Canonical(band.At(left, 0));
  bool isOpaque = true;
  bool isUniform = true;
  for (int y = 0; y < rows && (isOpaque || isUniform); ++y) {
    for (int x = left; x < right; ++x) {
      const Pixel pixel = Canonical(band.At(x, y));
      isOpaque &= pixel.A == Pixel::Full;
      isUniform &= pixel == first;
    }
  }
  return {isOpaque, isUniform ? std::optional(first) : std::nullopt};
}

}  // namespace

Coverage::Coverage(const Bitmap& bitmap) : Coverage(bitmap.Size()) {
  for (int y = 0; y < _size.y; ++y) Add(bitmap.Row(y));
}

Coverage::Coverage(PixelSize size)
    : _size(size),
      _columns((_size.x + BlockSize - 1) / BlockSize),
      _band({_size.x, std::min(_size.y, BlockSize)}) {
  _blocks.reserve(static_cast<std::size_t>(_columns) * ((_size.y + BlockSize - 1) / BlockSize));
}

// A whole block halves into whole texels down to the coarsest level, so its middle is white in
// each, and a filter that reads there mixes white with white.
void Coverage::Add(std::span<const Pixel> row) {
  const int top = _rows / BlockSize * BlockSize;
  std::ranges::copy(row, _band.Row(_rows - top).begin());
  ++_rows;
  const int rows = _rows - top;
  if (rows < BlockSize && _rows < _size.y) return;

  constexpr Pixel White{Pixel::Full, Pixel::Full, Pixel::Full, Pixel::Full};
  for (int x = 0; x < _size.x; x += BlockSize) {
    const Patch& block = _blocks.emplace_back(Survey(_band, x, rows));
    const bool isWhole = x + BlockSize <= _size.x && rows == BlockSize;
    if (!_white && isWhole && block.Uniform == White) {
      _white = (Vec2(x, top) + BlockSize / 2.0f) / Vec2(_size);
    }
  }
  if (_rows == _size.y) _band = Bitmap({0, 0});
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
