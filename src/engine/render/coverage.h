// A coarse map of where a picture is clear, solid or of one colour, which tells the frame planner
// what it need not draw.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

class Coverage {
 public:
  struct Patch {
    bool IsOpaque = false;
    // Set when every texel is the same. All clear texels count as the same.
    std::optional<Pixel> Uniform;

    bool IsClear() const { return Uniform && Uniform->A == 0; }
  };

  explicit Coverage(const Bitmap& bitmap);
  // To be given the picture's rows in turn, top first, as it is read.
  explicit Coverage(PixelSize size);
  void Add(std::span<const Pixel> row);

  // What holds for all the texels between two corners. It errs towards knowing nothing.
  Patch Between(PixelSize first, PixelSize last) const;
  // A point, 0 to 1, where the picture is solid white at every mipmap level, if there is one.
  std::optional<Vec2> White() const { return _white; }

 private:
  // Of the blocks that follow it in its row, counting itself: how many are opaque, and how many
  // are of its one colour, at most `LongestRun`, beyond which the next block's count goes on.
  static constexpr int LongestRun = 255;
  int OpaqueRun(int block, int most) const;
  int UniformRun(int block, int most) const;
  void CountRuns(int firstBlock);

  // Kept together, as a query reads all three of each row of blocks that it covers.
  struct Block {
    Patch Look;
    std::uint8_t OpaqueRun = 0;
    std::uint8_t UniformRun = 0;
  };

  PixelSize _size;
  int _columns;
  std::vector<Block> _blocks;
  std::optional<Vec2> _white;
  // The rows of the blocks that are being surveyed.
  Bitmap _band;
  int _rows = 0;
};

}  // namespace engine
