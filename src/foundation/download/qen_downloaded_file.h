// A finished download: a picture or a bundle.
#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace engine {
class AssetBundle;
}

namespace zubo {

enum class FileTypes : uint8_t { AssetBundle = 0, Texture2D = 3 };

// Exactly one of the two is set.
struct QenDownloadedFile {
  engine::TexturePtr Texture2D;
  std::shared_ptr<engine::AssetBundle> AssetBundle;

  FileTypes FileType() const { return Texture2D ? FileTypes::Texture2D : FileTypes::AssetBundle; }
};

}  // namespace zubo
