// Reads a number from text, whatever the locale.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace engine {

// None unless the whole text is one decimal number that fits `T`.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto [stop, error] = std::from_chars(begin, end, value);
  return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace engine
