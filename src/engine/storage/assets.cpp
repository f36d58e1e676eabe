/*
 * Looks content up through layers: the mounts from the latest to the first, then the shipped
 * folder. Listing merges all layers into one sorted set. Every change to the mounts raises a
 * version number that caches can compare.
 */
#include "engine/storage/assets.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "engine/core/statics.h"
#include "engine/device/program_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::vector<std::shared_ptr<const AssetSource>> mounts;
uint32_t version = 0;

const StaticReset reset([] {
  // Without mounts nothing changes, so caches stay valid.
  if (!mounts.empty()) ++version;
  mounts.clear();
});

}  // namespace

bool StaysInsideFolder(std::string_view path) {
  const fs::path steps(path);
  // Whole steps are compared: "a..b" passes, while "a/../b" is refused although it ends inside.
  return steps.is_relative() && path.find('\0') == std::string_view::npos &&
         std::ranges::none_of(steps, [](const fs::path& step) { return step == ".."; });
}

std::optional<std::string> FolderSource::Read(std::string_view path) const {
  if (!StaysInsideFolder(path)) return std::nullopt;
  std::error_code error;
  const uintmax_t size = fs::file_size(_root / path, error);
  if (error) return std::nullopt;

  std::string bytes(size, '\0');
  std::ifstream file(_root / path, std::ios::binary);
  // Fails when the file has become shorter since its size was taken.
  if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::vector<std::string> FolderSource::List(std::string_view folder) const {
  std::vector<std::string> paths;
  if (!StaysInsideFolder(folder)) return paths;
  std::error_code error;
  // A folder that does not exist sets `error` and gives no entries, so the list is empty.
  for (const auto& entry : fs::recursive_directory_iterator(_root / folder, error)) {
    if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(_root));
  }
  return paths;
}

const fs::path& Assets::Folder() {
  // Test programs lie one folder further down than the game.
  static const fs::path folder = fs::exists(ProgramFolder() / "assets")
                                     ? ProgramFolder() / "assets"
                                     : ProgramFolder().parent_path() / "assets";
  return folder;
}

std::optional<std::string> Assets::Read(std::string_view path) {
  for (auto source = mounts.rbegin(); source != mounts.rend(); ++source) {
    if (auto bytes = (*source)->Read(path)) return bytes;
  }
  // Reached only when no mount has the path.
  return FolderSource(Folder()).Read(path);
}

std::vector<std::string> Assets::List(std::string_view folder) {
  std::set<std::string> paths;
  const auto add = [&](const AssetSource& source) {
    for (std::string& path : source.List(folder)) paths.insert(std::move(path));
  };
  add(FolderSource(Folder()));
  for (const auto& source : mounts) add(*source);
  return {paths.begin(), paths.end()};
}

void Assets::Mount(std::shared_ptr<const AssetSource> source) {
  mounts.push_back(std::move(source));
  ++version;
}

void Assets::Unmount(const AssetSource& source) {
  // Matched by address. The count of removed mounts is added, so a source that was not mounted
  // leaves the version alone.
  version += std::erase_if(mounts, [&](const auto& mounted) { return mounted.get() == &source; });
}

uint32_t Assets::Version() { return version; }

}  // namespace engine
