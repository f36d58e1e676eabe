/*
 * Reads and writes UTF-8 one character at a time. Next does the decoding, and Length and Prefix
 * step with it, so they count a broken byte as one character, just as it is read.
 */
#include "engine/text/utf8.h"

#include <array>
#include <bit>

namespace engine::utf8 {
namespace {

constexpr int PayloadBits = 6;
constexpr unsigned PayloadMask = 0x3F;
constexpr unsigned Continuation = 0x80;
// The first character that needs each number of continuation bytes.
constexpr std::array<char32_t, 4> Smallest = {0, 0x80, 0x800, 0x10000};

bool IsContinuation(char byte) {
  return (static_cast<unsigned char>(byte) & ~PayloadMask) == Continuation;
}

// UTF-16 reserves 0xD800 to 0xDFFF for its surrogates, so they are not characters.
bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

}  // namespace

// The offset must lie inside the text. It moves by one byte on a fault, so reading resumes at the
// next byte and loops always end.
char32_t Next(std::string_view text, std::size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset++]);
  if (lead < Continuation) return lead;
  const auto following = static_cast<std::size_t>(std::countl_one(lead) - 1);
  if (following == 0 || following >= Smallest.size() || following > text.size() - offset) {
    return Replacement;
  }
  // For the bytes C3 A9, one byte follows: C3 & 1F is 3, and 3 << 6 | 29 gives E9.
  char32_t code = lead & (PayloadMask >> following);
  for (const char byte : text.substr(offset, following)) {
    if (!IsContinuation(byte)) return Replacement;
    code = code << PayloadBits | (static_cast<unsigned char>(byte) & PayloadMask);
  }
  // Refuses characters written with more bytes than they need, such as C0 80 for zero.
  if (code < Smallest[following] || !IsCharacter(code)) return Replacement;
  offset += following;
  return code;
}

std::size_t Previous(std::string_view text, std::size_t offset) {
  while (offset > 0) {
    --offset;
    if (!IsContinuation(text[offset])) break;
  }
  return offset;
}

void Append(std::string& text, char32_t code) {
  if (!IsCharacter(code)) code = Replacement;
  std::size_t following = Smallest.size() - 1;
  while (code < Smallest[following]) --following;
  // The cast below keeps the low byte: C0, E0 or F0 for one, two or three following bytes.
  const unsigned marks = following == 0 ? 0 : 0xFF80U >> following;
  text += static_cast<char>(marks | code >> (following * PayloadBits));
  while (following-- > 0) {
    text += static_cast<char>(Continuation | (code >> (following * PayloadBits) & PayloadMask));
  }
}

std::size_t Length(std::string_view text) {
  std::size_t length = 0;
  for (std::size_t offset = 0; offset < text.size(); ++length) Next(text, offset);
  return length;
}

std::string_view Prefix(std::string_view text, std::size_t count) {
  std::size_t offset = 0;
  for (; count > 0 && offset < text.size(); --count) Next(text, offset);
  return text.substr(0, offset);
}

}  // namespace engine::utf8
