/*
 * Unpacks a zip archive into a map from path to bytes, refuses it whole if one name leads outside,
 * and answers reads and listings from that map.
 */
#include "engine/storage/asset_bundle.h"

#include <algorithm>

namespace engine {

std::shared_ptr<AssetBundle> AssetBundle::FromBytes(std::string_view bytes) {
  auto files = UnpackZip(bytes);
  if (!files || !std::ranges::all_of(*files, StaysInsideFolder, &ArchiveFiles::value_type::first)) {
    return nullptr;
  }
  return std::make_shared<AssetBundle>(std::move(*files));
}

std::optional<std::string> AssetBundle::Read(std::string_view path) const {
  const auto found = _files.find(path);
  return found != _files.end() ? std::optional(found->second) : std::nullopt;
}

std::vector<std::string> AssetBundle::List(std::string_view folder) const {
  std::string prefix(folder);
  // The slash keeps "levels" from matching "levels_old/a". An empty folder lists everything.
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
  std::vector<std::string> paths;
  for (const auto& [path, bytes] : _files) {
    if (path.starts_with(prefix)) paths.push_back(path);
  }
  return paths;
}

std::optional<BundleManifest> AssetBundle::Manifest() const {
  const auto text = Read(BundleManifest::FileName);
  // Empty both without a manifest file and when `Parse` yields nothing.
  return text ? BundleManifest::Parse(*text) : std::nullopt;
}

}  // namespace engine
