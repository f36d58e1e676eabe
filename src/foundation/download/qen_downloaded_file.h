// A finished download: a picture or a bundle.
#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace engine {
class AssetBundle;
}

namespace zubo {

// Exactly one of the two is set.
struct QenDownloadedFile {
  engine::TexturePtr Texture2D;
  std::shared_ptr<engine::AssetBundle> AssetBundle;
};

}  // namespace zubo
