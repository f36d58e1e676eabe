// A zip archive of content files, held in memory. It is data only; `Assets::Mount` lays its files
// over the shipped ones.
#pragma once

#include <memory>

#include "engine/storage/assets.h"
#include "engine/storage/bundle_manifest.h"
#include "engine/storage/zip_archive.h"

namespace engine {

class AssetBundle : public AssetSource {
 public:
  // Null for bytes that are no bundle, or that name a file outside it.
  static std::shared_ptr<AssetBundle> FromBytes(std::string_view bytes);

  explicit AssetBundle(ArchiveFiles files) : _files(std::move(files)) {}

  std::optional<std::string> Read(std::string_view path) const override;
  std::vector<std::string> List(std::string_view folder) const override;

  // Only the manifest's own bundle has one.
  std::optional<BundleManifest> Manifest() const;

 private:
  ArchiveFiles _files;
};

}  // namespace engine
