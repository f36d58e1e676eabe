// Cuts the engine's line-based content files into their lines and fields.
#pragma once

#include <string_view>
#include <vector>

namespace engine::text_file {

std::string_view Trimmed(std::string_view text);
// Trimmed, without the empty ones.
std::vector<std::string_view> Fields(std::string_view text, char separator);
// Trimmed, without the empty ones and those that start with #.
std::vector<std::string_view> Lines(std::string_view text);

}  // namespace engine::text_file
