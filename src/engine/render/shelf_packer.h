// Hands out rectangles of a texture, row by row.
#pragma once

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/render/bitmap.h"

namespace engine {

class ShelfPacker {
 public:
  explicit ShelfPacker(PixelSize room = {0, 0}) : _room(room) {}

  // The top left corner; none once the texture is full.
  std::optional<PixelSize> Reserve(PixelSize size) {
    if (_cursor.x + size.x > _room.x) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    if (size.x > _room.x || _cursor.y + size.y > _room.y) return std::nullopt;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return std::exchange(_cursor, _cursor + PixelSize(size.x, 0));
  }

 private:
  PixelSize _room;
  PixelSize _cursor{0, 0};
  int _shelfHeight = 0;
};

}  // namespace engine
