/*
 * Creates the folder if needed and holds an exclusive flock on a file named "lock" in it for as
 * long as the descriptor stays open.
 */
#include "backend/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <stdexcept>

namespace zubo::backend {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  _file =
      engine::FileDescriptor(::open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  // Also catches a folder that could not be made, whose error was ignored above.
  if (!_file) {
    throw std::runtime_error(fmt::format("Cannot write to the folder {}", folder.string()));
  }
  if (::flock(_file.Get(), LOCK_EX | LOCK_NB) != 0) {
    throw std::runtime_error(fmt::format(
        "The folder {} is in use by another game or backend; choose another with --data-dir",
        folder.string()));
  }
}

}  // namespace zubo::backend
