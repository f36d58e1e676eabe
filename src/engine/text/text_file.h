// Cuts the engine's line-based content files into their lines and fields.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::text_file {

std::string_view Trimmed(std::string_view text);
// Trimmed, without the empty ones.
std::vector<std::string_view> Fields(std::string_view text, char separator);
// Trimmed, without the empty ones and those that start with #.
std::vector<std::string_view> Lines(std::string_view text);

// None unless the whole text is the number.
template <class T>
std::optional<T> Number(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace engine::text_file
