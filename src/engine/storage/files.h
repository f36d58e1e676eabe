// Reads and writes whole files, such that a crash never leaves half of one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class FileAccess { Everyone, OwnerOnly };

// The file's bytes, or none when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes a sibling file, syncs it and renames it over `path`, making folders as needed. A failure
// is logged and leaves the old file as it was.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         FileAccess access = FileAccess::Everyone);

// Renames an unreadable file to `NAME.damaged` and says so in the log.
void SetDamagedFileAside(const std::filesystem::path& path);

}  // namespace engine
