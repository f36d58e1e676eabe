// Places the glyphs of a UTF-8 text in a box. Needs no display; `Batcher::Text` draws it.
#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// Lengths are in the units of the box.
struct TextStyle {
  // The em; capitals are about 0.6 of it and a line is 1.15.
  float Size = 40;
  // When above zero, the text shrinks as far as this to fit its box.
  float MinSize = 0;
  Color Fill{1, 1, 1, 1};
  // At most a fifth of the size. It shrinks with the text, as the shadow does.
  float OutlineWidth = 0;
  Color OutlineColor{0, 0, 0, 1};
  // No shadow when zero.
  Vec2 ShadowOffset{0, 0};
  Color ShadowColor{0, 0, 0, 0.5f};
  HorizontalAlign Horizontal = HorizontalAlign::Center;
  VerticalAlign Vertical = VerticalAlign::Middle;
  float LineSpacing = 1;
  bool Wraps = true;
  // Reads <color=#rrggbb[aa] or a name>, <size=N or N%>, <b>, <u> and <link=ID>.
  bool IsMarkup = true;

  bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
  char32_t Code = 0;
  // The pen, on the baseline.
  Vec2 Position{0, 0};
  float Size = 0;
  float Advance = 0;
  // From markup; otherwise the style's fill.
  std::optional<Color> Fill;
  bool IsBold = false;
  bool IsUnderlined = false;
  // An index into the text's links, or -1.
  int Link = -1;
  // Where the character starts in the source text.
  std::size_t Offset = 0;
};

class TextLayout {
 public:
  static constexpr float Unbounded = std::numeric_limits<float>::infinity();

  TextLayout() = default;
  // A text that does not fit runs over the box.
  TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

  // The size that the text wants at the style's full size, wrapped at `maxWidth`.
  static Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth = Unbounded);

  const TextStyle& Style() const { return _style; }
  std::span<const PlacedGlyph> Glyphs() const { return _glyphs; }
  const Rect& Bounds() const { return _bounds; }
  int LineCount() const { return _lineCount; }
  // After shrinking.
  float FontSize() const { return _fontSize; }
  bool Fits() const { return _fits; }

  std::optional<std::string> LinkAt(Vec2 point) const;
  // For one-line fields: where the caret stands before the character at a byte offset, and the
  // offset of the gap nearest to x.
  float CaretX(std::size_t offset) const;
  std::size_t OffsetAt(float x) const;

 private:
  TextStyle _style;
  std::vector<PlacedGlyph> _glyphs;
  std::vector<std::string> _links;
  Rect _bounds;
  std::size_t _textLength = 0;
  int _lineCount = 0;
  float _fontSize = 0;
  bool _fits = true;
};

}  // namespace engine
