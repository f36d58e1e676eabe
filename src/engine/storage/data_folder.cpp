/*
 * Works out the data folder anew on each call, from the chosen path or else from the environment.
 */
#include "engine/storage/data_folder.h"

#include <cstdlib>
#include <utility>

namespace engine {
namespace {

// Empty stands for no choice, so setting an empty path brings back the default.
std::filesystem::path chosenPath;

}  // namespace

std::filesystem::path DataFolder::Path() { return chosenPath.empty() ? Default() : chosenPath; }

void DataFolder::SetPath(std::filesystem::path path) { chosenPath = std::move(path); }

std::filesystem::path DataFolder::Default() {
  // The XDG rules have a relative path ignored.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/') {
    return std::filesystem::path(data) / "zubo";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : ".") / ".local/share/zubo";
}

}  // namespace engine
