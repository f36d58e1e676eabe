#include "models/common/letter_case.h"

#include <array>

namespace zubo {

namespace {

// Every `Step`th code point from `First` to `Last` is a capital; its small letter is `Offset` on.
struct Capitals {
  char32_t First;
  char32_t Last;
  char32_t Offset;
  char32_t Step = 1;
};

constexpr std::array<Capitals, 12> Alphabets{{
    {U'A', U'Z', 0x20},
    {U'À', U'Ö', 0x20},
    {U'Ø', U'Þ', 0x20},
    {U'Ā', U'Į', 1, 2},
    {U'Ĳ', U'Ķ', 1, 2},
    {U'Ĺ', U'Ň', 1, 2},
    {U'Ŋ', U'Ŷ', 1, 2},
    {U'Ź', U'Ž', 1, 2},
    {U'Α', U'Ρ', 0x20},
    {U'Σ', U'Ϋ', 0x20},
    {U'Ѐ', U'Џ', 0x50},
    {U'А', U'Я', 0x20},
}};

char32_t ToLower(char32_t letter) {
  for (const auto& [first, last, offset, step] : Alphabets) {
    if (letter >= first && letter <= last && (letter - first) % step == 0) {
      return letter + offset;
    }
  }
  return letter;
}

}  // namespace

// These letters take one or two bytes in both cases (110xxxxx 10xxxxxx), so they change in place.
std::string FoldCase(std::string_view text) {
  std::string folded(text);
  for (std::size_t i = 0; i < folded.size(); ++i) {
    const auto lead = static_cast<unsigned char>(folded[i]);
    const auto next = static_cast<unsigned char>(folded[i + 1]);
    if (lead < 0x80) {
      folded[i] = static_cast<char>(ToLower(lead));
    } else if ((lead & 0xE0) == 0xC0 && (next & 0xC0) == 0x80) {
      const char32_t lower = ToLower((lead & 0x1FU) << 6 | (next & 0x3FU));
      folded[i] = static_cast<char>(0xC0 | lower >> 6);
      folded[++i] = static_cast<char>(0x80 | (lower & 0x3F));
    }
  }
  return folded;
}

}  // namespace zubo
