// Quarter-size copies of atlas pages, gathered on shared sheets. The racers and what they wear are
// drawn large in the menus but small in a race, where they thus take one draw call and a sixteenth
// of the memory.
#pragma once

#include <map>

#include "engine/core/math.h"
#include "engine/render/shelf_packer.h"
#include "engine/render/texture.h"

namespace engine {

class Miniatures {
 public:
  // The mipmap level of a page that its miniature is.
  static constexpr int Level = 2;

  struct Place {
    TexturePtr Sheet;
    // The page's share of the sheet.
    Rect Uv;
  };

  const Place* Find(const Texture& page) const;
  // Does nothing for a page that has one, or whose kind or size does not allow one.
  void Add(const TexturePtr& page);

 private:
  std::map<const Texture*, Place> _places;
  TexturePtr _sheet;
  ShelfPacker _packer;
};

}  // namespace engine
