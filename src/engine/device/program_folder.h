// Where the running program lies.
#pragma once

#include <filesystem>

namespace engine {

inline std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace engine
