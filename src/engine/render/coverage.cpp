/*
 * Gathers rows into a band of up to eight and boils each full band down to one entry per 8 by 8
 * block: whether it is opaque, and its colour if it has only one. Each entry then gets the lengths
 * of the runs that start at it, so a query compares run lengths instead of visiting every block.
 * Queries hold only once the last row is in, which also gives up the band.
 */
#include "engine/render/coverage.h"

#include <algorithm>
#include <glm/common.hpp>

namespace engine {
namespace {

constexpr int BlockSize = 8;

// Clear texels may differ in colours that do not show; made equal here, they let a block count as
// uniform.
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
  const auto blocks = static_cast<std::size_t>(_columns) * ((_size.y + BlockSize - 1) / BlockSize);
  _blocks.reserve(blocks);
}

// A whole block halves into whole texels down to the coarsest level, so its middle is white in
// each, and a filter that reads there mixes white with white.
void Coverage::Add(std::span<const Pixel> row) {
  // Row 13 belongs to the blocks whose top is 8, so it lands in row 5 of the band.
  const int top = _rows / BlockSize * BlockSize;
  std::ranges::copy(row, _band.Row(_rows - top).begin());
  ++_rows;
  const int rows = _rows - top;
  // The last blocks may be cut short: of 20 rows, the third band gets 4, and its other rows still
  // hold the band before, so the survey must stop at `rows`.
  if (rows < BlockSize && _rows < _size.y) return;

  constexpr Pixel White{Pixel::Full, Pixel::Full, Pixel::Full, Pixel::Full};
  const auto firstBlock = static_cast<int>(_blocks.size());
  for (int x = 0; x < _size.x; x += BlockSize) {
    const Patch& block = _blocks.emplace_back(Survey(_band, x, rows)).Look;
    const bool isWhole = x + BlockSize <= _size.x && rows == BlockSize;
    if (!_white && isWhole && block.Uniform == White) {
      _white = (Vec2(x, top) + BlockSize / 2.0f) / Vec2(_size);
    }
  }
  CountRuns(firstBlock);
  if (_rows == _size.y) _band = Bitmap({0, 0});
}

// From the row's right end, so that each block adds itself to the run of the one after it.
void Coverage::CountRuns(int firstBlock) {
  int opaque = 0;
  int uniform = 0;
  for (int block = static_cast<int>(_blocks.size()) - 1; block >= firstBlock; --block) {
    const Patch& patch = _blocks[block].Look;
    const bool isLast = block + 1 == static_cast<int>(_blocks.size());
    opaque = patch.IsOpaque ? std::min(opaque + 1, LongestRun) : 0;
    const bool continues =
        !isLast && patch.Uniform && patch.Uniform == _blocks[block + 1].Look.Uniform;
    uniform = !patch.Uniform ? 0 : continues ? std::min(uniform + 1, LongestRun) : 1;
    _blocks[block].OpaqueRun = static_cast<std::uint8_t>(opaque);
    _blocks[block].UniformRun = static_cast<std::uint8_t>(uniform);
  }
}

// Of 300 opaque blocks, the first counts 255 and the one 255 further on adds 45. The result may
// exceed `most`, so callers only test whether it falls short.
int Coverage::OpaqueRun(int block, int most) const {
  int run = 0;
  while (run < most) {
    const int more = _blocks[block + run].OpaqueRun;
    run += more;
    if (more < LongestRun) break;
  }
  return run;
}

int Coverage::UniformRun(int block, int most) const {
  int run = 0;
  while (run < most) {
    const int more = _blocks[block + run].UniformRun;
    // A full count does not tell whether the next block has the same colour, so that is compared
    // before its run is added.
    if (run > 0 && _blocks[block + run].Look.Uniform != _blocks[block].Look.Uniform) break;
    run += more;
    if (more < LongestRun) break;
  }
  return run;
}

Coverage::Patch Coverage::Between(PixelSize first, PixelSize last) const {
  // Both corners are included: texels 6 to 17 cover blocks 0 to 2, a width of 3.
  first = glm::clamp(first, PixelSize(0), _size - 1) / BlockSize;
  last = glm::clamp(last, PixelSize(0), _size - 1) / BlockSize;
  const int width = last.x - first.x + 1;
  Patch all = _blocks[first.y * _columns + first.x].Look;
  for (int y = first.y; y <= last.y && (all.IsOpaque || all.Uniform); ++y) {
    const int block = y * _columns + first.x;
    if (all.IsOpaque && OpaqueRun(block, width) < width) all.IsOpaque = false;
    // Each row must start with the top left block's colour as well as keep it across the width.
    if (all.Uniform &&
        (all.Uniform != _blocks[block].Look.Uniform || UniformRun(block, width) < width)) {
      all.Uniform.reset();
    }
  }
  return all;
}

}  // namespace engine
