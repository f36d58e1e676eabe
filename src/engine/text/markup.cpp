/*
 * Turns a marked-up text into glyphs that carry their size, colour, weight and link, but no
 * position yet. ParseMarkup walks the text once, character by character; OpenTags holds the looks
 * that are open at that point and stamps them on each glyph. What is not a valid tag falls through
 * and is shown. EscapeMarkup relies on this walk: it puts a word joiner after each opening
 * bracket, which spoils the tag, and the walk drops the joiner again.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/parse_number.h"
#include "engine/text/text_file.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// It has no width, and no tag starts with it.
constexpr char32_t WordJoiner = U'\u2060';
constexpr float Percent = 100;

// Names match in lower case alone, since Apply lowers a tag's name but not its value. Anything
// else is left to Color::Parse.
std::optional<Color> ColorNamed(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, std::uint32_t>, 9> Names = {{
      {"white", 0xFFFFFF},
      {"black", 0x000000},
      {"grey", 0x808080},
      {"gray", 0x808080},
      {"red", 0xFF0000},
      {"green", 0x00C000},
      {"blue", 0x0000FF},
      {"yellow", 0xFFFF00},
      {"orange", 0xFFA500},
  }};
  for (const auto& [known, rgb] : Names) {
    if (known == name) return Color::Hex(rgb);
  }
  return Color::Parse(name);
}

// The looks that the tags so far have opened.
class OpenTags {
 public:
  // The links are kept by reference and filled as tags open, so the vector must outlive this
  // object.
  OpenTags(float size, std::vector<std::string>& links) : _size(size), _links(links) {}

  // Given what stands between the brackets. False if that is no tag.
  // Tag names are read in any case: "<U>" underlines as "<u>" does.
  bool Apply(std::string_view tag) {
    if (tag.starts_with('/')) return Close(Lowered(tag.substr(1)));
    // Without "=" both positions are clamped to the end and the value is empty. For "color=red",
    // equals is 5 and the value starts at 6.
    const std::size_t equals = std::min(tag.find('='), tag.size());
    std::string_view value = tag.substr(std::min(equals + 1, tag.size()));
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) {
      value = value.substr(1, value.size() - 2);
    }
    return Open(Lowered(tag.substr(0, equals)), value);
  }

  PlacedGlyph Styled(char32_t code, std::size_t offset) const {
    return {.Code = code,
            .Size = _sizes.empty() ? _size : _sizes.back(),
            .Fill = _colors.empty() ? std::nullopt : std::optional(_colors.back()),
            .IsBold = _isBold,
            .IsUnderlined = _isUnderlined,
            .Link = _link,
            .Offset = offset};
  }

 private:
  static std::string Lowered(std::string_view name) {
    std::string lowered(name);
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
  }

  bool Open(std::string_view name, std::string_view value) {
    if (name == "color") {
      const std::optional<Color> color = ColorNamed(value);
      if (color) _colors.push_back(*color);
      return color.has_value();
    }
    if (name == "size") return OpenSize(value);
    if (name == "link") {
      // The index is taken before the link is added, so it points at the new entry. Links do not
      // nest: a second one replaces the first, and closing leaves none.
      _link = static_cast<int>(_links.size());
      _links.emplace_back(value);
      return true;
    }
    // These tags take no value, so "b=1" is not a tag and is shown.
    return value.empty() && Switch(name, true);
  }

  bool OpenSize(std::string_view value) {
    const bool isShare = value.ends_with('%');
    // isShare counts as 1 here and cuts off the percent sign. NaN passes the test against zero, so
    // finiteness is tested separately.
    const auto number = ParseNumber<float>(value.substr(0, value.size() - isShare));
    if (!number || !std::isfinite(*number) || *number <= 0) return false;
    // A share is taken of the style's size, not of the enclosing tag's: 50% at size 40 gives 20,
    // even inside another size tag.
    _sizes.push_back(isShare ? _size * *number / Percent : *number);
    return true;
  }

  // Closing a colour or size that was never opened does nothing, but still counts as a tag and is
  // not shown.
  bool Close(std::string_view name) {
    if (name == "color") {
      if (!_colors.empty()) _colors.pop_back();
    } else if (name == "size") {
      if (!_sizes.empty()) _sizes.pop_back();
    } else if (name == "link") {
      _link = -1;
    } else {
      return Switch(name, false);
    }
    return true;
  }

  // A plain flag, not a stack: one closing tag ends bold however often it was opened.
  bool Switch(std::string_view name, bool isOn) {
    if (name == "b") _isBold = isOn;
    if (name == "u") _isUnderlined = isOn;
    return name == "b" || name == "u";
  }

  float _size;
  std::vector<std::string>& _links;
  std::vector<Color> _colors;
  std::vector<float> _sizes;
  int _link = -1;
  bool _isBold = false;
  bool _isUnderlined = false;
};

}  // namespace

StyledText ParseMarkup(std::string_view text, const TextStyle& style) {
  StyledText styled;
  OpenTags tags(style.Size, styled.Links);
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t start = offset;
    const char32_t code = utf8::Next(text, offset);
    // The offset already stands behind the bracket. If the tag is refused, it stays there: the
    // bracket becomes a glyph and the walk goes on inside, so a real tag further on is still
    // found.
    const std::size_t end = style.IsMarkup && code == U'<' ? text.find('>', offset) : text.npos;
    if (end != text.npos && tags.Apply(text.substr(offset, end - offset))) {
      offset = end + 1;
    } else if (code != WordJoiner) {
      styled.Glyphs.push_back(tags.Styled(code, start));
    }
  }
  return styled;
}

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  for (const char byte : text) {
    escaped += byte;
    // Working by bytes is enough, as the bytes of longer UTF-8 characters are all 0x80 or above.
    if (byte == '<') utf8::Append(escaped, WordJoiner);
  }
  return escaped;
}

std::string StripMarkup(std::string_view text) {
  std::string plain;
  for (const PlacedGlyph& glyph : ParseMarkup(text, {}).Glyphs) utf8::Append(plain, glyph.Code);
  return plain;
}

}  // namespace engine
