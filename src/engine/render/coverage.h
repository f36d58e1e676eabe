// A coarse map of where a picture is clear, solid or of one colour, which tells the frame planner
// what it need not draw.
#pragma once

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
  PixelSize _size;
  int _columns;
  std::vector<Patch> _blocks;
  std::optional<Vec2> _white;
  // The rows of the blocks that are being surveyed.
  Bitmap _band;
  int _rows = 0;
};

}  // namespace engine
