// Wraps downloaded pictures in sprites.
#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"

namespace zubo::SpriteExtension {

// The whole texture, with its pivot at the bottom left. Empty for a null texture.
inline Sprite ConvertToSprite(const TexturePtr& texture) {
  if (!texture) return {};
  return Sprite({.Page = texture, .Size = texture->Size(), .Pivot = {0, 0}});
}

}  // namespace zubo::SpriteExtension
