// Reads and writes the characters of UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

// The character at `offset`, which moves past it. A malformed byte reads as `Replacement`.
char32_t Next(std::string_view text, std::size_t& offset);
// The start of the character before `offset`.
std::size_t Previous(std::string_view text, std::size_t offset);
void Append(std::string& text, char32_t code);
std::size_t Length(std::string_view text);
// The first `count` characters.
std::string_view Prefix(std::string_view text, std::size_t count);

}  // namespace engine::utf8
