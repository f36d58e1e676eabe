/*
 * Makes a randomly named folder among the system's temporary files, and removes it with the
 * object, ignoring errors.
 */
#include "engine/storage/temp_folder.h"

#include "engine/storage/crypto.h"

namespace engine {

TempFolder::TempFolder()
    : _path(std::filesystem::temp_directory_path() / ("zubo-" + RandomHex(8))) {
  std::filesystem::create_directory(_path);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace engine
