// Where the game keeps what must outlast a run.
#pragma once

#include <filesystem>

namespace engine {

class DataFolder {
 public:
  // The chosen folder, else `Default()`. It may not exist yet.
  static std::filesystem::path Path();

  // Chooses the folder, before anything is stored. Like the files, the choice outlasts
  // `ResetEngine()`, so that a reset is a restart of the same install.
  static void SetPath(std::filesystem::path path);

  // "zubo" in the user's XDG data folder.
  static std::filesystem::path Default();
};

}  // namespace engine
