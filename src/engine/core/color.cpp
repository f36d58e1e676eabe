/*
 * Converts colours from and to hexadecimal text.
 */
#include "engine/core/color.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  uint32_t value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  // Parsing must reach the end, so one stray character rejects the text. Empty or overlong text is
  // rejected by the size checks below.
  if (std::from_chars(begin, end, value, 16).ptr != end) return std::nullopt;
  if (text.size() == 6) return Hex(value);
  // Each argument is cut to its low 8 bits.
  if (text.size() == 8) return Bytes(value >> 24, value >> 16, value >> 8, value);
  return std::nullopt;
}

std::string Color::ToHex() const {
  // Channels may lie outside 0 to 1 after arithmetic; 1.2 is written as FF.
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(R), byte(G), byte(B), byte(A));
}

}  // namespace engine
