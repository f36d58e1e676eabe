/*
 * Cleans and judges player names byte by byte on UTF-8 text. Typed text goes through Tidy and then
 * Check, which stops at the first broken rule. ReplaceForbiddenCharacters is a separate path that
 * forces a foreign name into the allowed letters, without looking at length or blocked words.
 */
#include "ui/popups/settings/name_rules.h"

#include <algorithm>
#include <array>

#include "models/common/letter_case.h"

namespace zubo::NameRules {
namespace {

constexpr int LeastLength = 4;
constexpr int GreatestLength = 12;
constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
// Matched at the start alone, while the keywords below match anywhere: "myguest" passes, "myadmin"
// does not.
constexpr std::array BlockedPrefixes{"guest", "zubo", "admin", "support", "zub0", "allah"};
constexpr std::array BlockedKeywords{"admin", "fuck"};

struct Folding {
  std::string_view From;
  std::string_view To;
};
constexpr std::array<Folding, 12> Foldings{{{"Ş", "S"},
                                            {"ş", "S"},
                                            {"Ğ", "G"},
                                            {"ğ", "G"},
                                            {"Ü", "U"},
                                            {"ü", "U"},
                                            {"Ç", "C"},
                                            {"ç", "C"},
                                            {"Ö", "O"},
                                            {"ö", "O"},
                                            {"İ", "I"},
                                            {"ı", "I"}}};

bool IsWhiteSpace(char c) { return WhiteSpace.find(c) != std::string_view::npos; }

// Works on ASCII letters and leaves other bytes alone, whatever the locale.
char Capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsAllowed(char c) {
  return (Capital(c) >= 'A' && Capital(c) <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         IsWhiteSpace(c);
}

// In UTF-8 the bytes after a character's first have the form 10xxxxxx, so counting the others
// counts characters.
bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

// The comparison is exact and the words are in small letters, so the name has to come case-folded.
bool IsBlocked(const std::string& name) {
  return std::ranges::any_of(BlockedPrefixes, [&](auto word) { return name.starts_with(word); }) ||
         std::ranges::any_of(BlockedKeywords,
                             [&](auto word) { return name.find(word) != name.npos; });
}

}  // namespace

std::string Tidy(std::string_view text) {
  const size_t first = text.find_first_not_of(WhiteSpace);
  if (first == std::string_view::npos) return {};
  std::string name(text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1));
  // Swaps one for one: two tabs inside a name become two blanks.
  std::ranges::replace_if(name, IsWhiteSpace, ' ');
  return name;
}

std::optional<Breach> Check(std::string_view name) {
  // "Şule" is five bytes but four characters, so it passes here and fails on the next rule. An
  // empty name fails here.
  const auto length = std::ranges::count_if(name, StartsCharacter);
  if (length < LeastLength || length > GreatestLength) return Breach::Length;
  if (!std::ranges::all_of(name, IsAllowed)) return Breach::Characters;
  if (IsBlocked(FoldCase(name))) return Breach::Blocked;
  return std::nullopt;
}

std::string ReplaceForbiddenCharacters(std::string_view userName) {
  std::string name(userName);
  // Folding must come before the erasing, which would drop the bytes of these letters. "Çağrı_7!"
  // becomes "CaGrI_7!", then loses its "!" and ends as "CAGRI_7".
  for (const auto& [from, to] : Foldings) {
    for (size_t at; (at = name.find(from)) != name.npos;) name.replace(at, from.size(), to);
  }
  std::erase_if(name, [](char c) { return !IsAllowed(c); });
  std::ranges::transform(name, name.begin(), Capital);
  return name;
}

}  // namespace zubo::NameRules
