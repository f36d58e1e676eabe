/*
 * Turns the map of preferences into tab-separated lines and back. Writing escapes backslashes,
 * tabs and newlines inside keys and values, so that a raw tab or newline can only be a separator.
 * Reading takes field after field off the front of a shrinking view until just the closing line is
 * left, and gives up the whole result at the first bad field.
 */
#include "engine/storage/preferences_file.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "engine/core/parse_number.h"

namespace engine {
namespace {

// Without it, a text cut off exactly between two lines would pass as complete.
constexpr std::string_view LastLine = "end\n";
// In the order of the alternatives of `PreferenceValue`, whose `index()` picks the name.
constexpr std::array<std::string_view, 3> TypeNames = {"int", "float", "string"};

// Each special character, and at the same index the letter that stands for it after a backslash.
constexpr std::string_view Specials = "\\\t\n";
constexpr std::string_view Letters = "\\tn";

std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char character : text) {
    if (const size_t index = Specials.find(character); index != std::string_view::npos) {
      // A tab becomes a backslash and a `t`, so a key of a, tab, b is written as four characters.
      escaped += {'\\', Letters[index]};
    } else {
      escaped += character;
    }
  }
  return escaped;
}

// Takes an escaped field and the separator that ends it off the front of `text`.
std::optional<std::string> TakeField(std::string_view& text, char separator) {
  std::string field;
  for (size_t at = 0; at < text.size(); ++at) {
    // Tested first, because the separators are special characters themselves.
    if (text[at] == separator) {
      text.remove_prefix(at + 1);
      return field;
    }
    if (Specials.find(text[at]) == std::string_view::npos) {
      field += text[at];
      continue;
    }
    const bool isEscape = text[at] == '\\' && at + 1 < text.size();
    const size_t letter = isEscape ? Letters.find(text[at + 1]) : std::string_view::npos;
    // Ends at an unknown letter, a backslash with nothing after it, or a raw separator of the
    // wrong kind, such as a newline where the key's tab is due.
    if (letter == std::string_view::npos) break;
    field += Specials[letter];
    ++at;
  }
  return std::nullopt;
}

std::optional<PreferenceValue> ParseValue(std::string_view type, const std::string& text) {
  if (type == TypeNames[0]) return ParseNumber<int>(text);
  if (type == TypeNames[1]) return ParseNumber<float>(text);
  if (type == TypeNames[2]) return text;
  return std::nullopt;
}

}  // namespace

std::string FormatPreferences(const PreferenceMap& values) {
  std::string text;
  for (const auto& [key, value] : values) {
    // fmt writes a float in the shortest form that reads back as the same value, such as `0.1`.
    const std::string plain =
        std::visit([](const auto& held) { return fmt::to_string(held); }, value);
    text += fmt::format("{}\t{}\t{}\n", TypeNames[value.index()], Escape(key), Escape(plain));
  }
  return text += LastLine;
}

std::optional<PreferenceMap> ParsePreferences(std::string_view text) {
  PreferenceMap values;
  // Empty text, or anything after the closing line, is not equal to it and fails in the fields
  // below.
  while (text != LastLine) {
    const auto type = TakeField(text, '\t');
    const auto key = TakeField(text, '\t');
    const auto plain = TakeField(text, '\n');
    auto value = type && key && plain ? ParseValue(*type, *plain) : std::nullopt;
    if (!value) return std::nullopt;
    // If a key occurs twice, the later line wins.
    values.insert_or_assign(*key, std::move(*value));
  }
  return values;
}

}  // namespace engine
