// Reads and writes the sources under content/, so that level work needs no build in between.
#pragma once

#include "drive/runs/content_folder.h"
#include "engine/storage/files.h"
#include "race/level_file/level_parser.h"

namespace zubo::levels {

inline std::string ReadSource(const std::filesystem::path& path) {
  std::optional<std::string> bytes = ReadFile(drive::ContentFolder() / path);
  if (!bytes) throw std::runtime_error(path.string() + ": cannot be read");
  return std::move(*bytes);
}

inline void WriteSource(const std::filesystem::path& path, std::string_view bytes) {
  if (!WriteFileAtomically(drive::ContentFolder() / path, bytes)) {
    throw std::runtime_error(path.string() + ": cannot be written");
  }
}

inline LevelDefinition ReadLevel(LevelId id) { return ParseLevel(id, ReadSource(id.AssetPath())); }

}  // namespace zubo::levels
