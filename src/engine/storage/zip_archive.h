// Packs and unpacks zip archives in memory. Safe on any thread.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The bytes of each file, by its path.
using ArchiveFiles = std::map<std::string, std::string, std::less<>>;

// The same files always give the same bytes, and so the same hash. There must be at least one.
std::string PackZip(const ArchiveFiles& files);

// None for bytes that are no intact archive, or that would unpack to an absurd size.
std::optional<ArchiveFiles> UnpackZip(std::string_view bytes);

}  // namespace engine
