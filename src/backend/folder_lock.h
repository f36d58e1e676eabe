// Keeps a second backend out of a data folder. The system lets go of it however the process ends.
#pragma once

#include <filesystem>

#include "engine/storage/file_descriptor.h"

namespace zubo::backend {

class FolderLock {
 public:
  // Makes the folder when it is missing. Throws when it is in use or cannot be written.
  explicit FolderLock(const std::filesystem::path& folder);

 private:
  engine::FileDescriptor _file;
};

}  // namespace zubo::backend
