// Read-only content by path, such as "levels/river_1.tmj": what ships with the program, and
// whatever is mounted on top of it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetSource {
 public:
  virtual ~AssetSource() = default;

  virtual std::optional<std::string> Read(std::string_view path) const = 0;
  // The full paths of the files at any depth under a folder.
  virtual std::vector<std::string> List(std::string_view folder) const = 0;
};

// The files under a folder. A path that would lead out of it finds nothing.
class FolderSource : public AssetSource {
 public:
  explicit FolderSource(std::filesystem::path root) : _root(std::move(root)) {}

  std::optional<std::string> Read(std::string_view path) const override;
  std::vector<std::string> List(std::string_view folder) const override;

 private:
  std::filesystem::path _root;
};

// True for a relative path with no ".." in it.
bool StaysInsideFolder(std::string_view path);

class Assets {
 public:
  // Where the shipped content lies. Unlike the rest, any thread may call this.
  static const std::filesystem::path& Folder();

  static std::optional<std::string> Read(std::string_view path);
  // Sorted, and without repeats.
  static std::vector<std::string> List(std::string_view folder);

  // The latest mount is asked first.
  static void Mount(std::shared_ptr<const AssetSource> source);
  static void Unmount(const AssetSource& source);
  // Changes with every mount and unmount, so that a cache can tell when to look again.
  static uint32_t Version();
};

}  // namespace engine
