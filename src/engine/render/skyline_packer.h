// Hands out rectangles of a texture that grows with them, keeping what they reach to as small as
// it can: each goes where the texture's width and height, in whole steps, add up to the least.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

class SkylinePacker {
 public:
  // The texture is sized in steps of `step` texels, up to `room`.
  explicit SkylinePacker(PixelSize room = {0, 0}, int step = 1);

  // The top left corner; none once no place within the room is left for one of that size.
  std::optional<PixelSize> Reserve(PixelSize size);
  // How far the rectangles handed out reach.
  PixelSize Extent() const { return _extent; }

 private:
  // Of the outline of what is taken: a span of columns that are taken down to the same row.
  struct Span {
    int X = 0;
    int Width = 0;
    int Bottom = 0;
  };

  // The first row that is free under all of those columns.
  int BottomUnder(int x, int width) const;
  void Take(PixelSize corner, PixelSize size);

  PixelSize _room;
  int _step;
  std::vector<Span> _outline;
  PixelSize _extent{0, 0};
};

}  // namespace engine
