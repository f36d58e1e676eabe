/*
 * Breaks styled glyphs into lines, shrinks them if the style allows it, and places them in a box
 * whose y axis points up. The constructor runs the steps in a fixed order: markup, advances,
 * scale, line breaks, positions. Until the last step the glyphs keep their full size, and a
 * smaller scale is tried by widening the room instead. LinkAt, CaretX and OffsetAt then read the
 * placed glyphs.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace engine {
namespace {

// A box that is as wide as its text was measured to be must not wrap it for a rounding error.
constexpr float Slack = 0.01f;
constexpr int ShrinkSteps = 8;

// Glyphs from First up to, but not including, End. Size is that of the largest glyph and sets the
// line's height.
struct Line {
  std::size_t First = 0;
  std::size_t End = 0;
  float Width = 0;
  float Size = 0;
};

// Lines of glyphs at the style's full size.
struct Paragraph {
  std::vector<Line> Lines;
  Vec2 Size{0, 0};
  bool SplitsWord = false;
};

// Kerning is added to the left glyph of a pair, so the last one has none. Bold grows on both
// sides: 0.028 em, or 1.12 at size 40.
void SetAdvances(std::span<PlacedGlyph> glyphs) {
  Font& font = Font::Main();
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const char32_t code = glyphs[i].Code;
    const float kerning = i + 1 < glyphs.size() ? font.Kerning(code, glyphs[i + 1].Code) : 0;
    const float growth = glyphs[i].IsBold ? 2 * Font::BoldGrowth : 0;
    glyphs[i].Advance = (font.Advance(code) + kerning + growth) * glyphs[i].Size;
  }
}

// The longest line from `first`. The blank or line break that ends it belongs to it, unmeasured.
Line NextLine(std::span<const PlacedGlyph> glyphs, std::size_t first, float maxWidth,
              bool& splitsWord) {
  Line line{first, first};
  std::optional<Line> atLastGap;
  float pen = 0;
  for (const PlacedGlyph& glyph : glyphs.subspan(first)) {
    const bool isBlank = glyph.Code == U' ' || glyph.Code == U'\n';
    pen += glyph.Advance;
    // Blanks may hang over the edge, and a line takes at least one glyph however narrow the room
    // is, or Break would never end.
    if (!isBlank && pen > maxWidth + Slack && line.End > first) {
      splitsWord |= !atLastGap;
      // With glyphs 10 wide and room for 45, "aa bb" reaches 50 at the last b. The line falls back
      // to the gap: it ends after the blank, at 3, with a width of 20. Without a gap the word
      // itself is cut.
      return atLastGap.value_or(line);
    }
    ++line.End;
    line.Size = std::max(line.Size, glyph.Size);
    if (glyph.Code == U'\n') break;
    if (!isBlank) line.Width = pen;
    if (isBlank) atLastGap = line;
  }
  return line;
}

// Line spacing does not stretch the first line. At size 40 and spacing 1.5 it takes 46, and later
// ones 69.
float PitchOf(const Line& line, const TextStyle& style, bool isFirst) {
  return line.Size * (Font::Ascent + Font::Descent) * (isFirst ? 1 : style.LineSpacing);
}

Paragraph Break(std::span<const PlacedGlyph> glyphs, const TextStyle& style, float maxWidth) {
  if (!style.Wraps) maxWidth = TextLayout::Unbounded;
  Paragraph paragraph;
  for (std::size_t first = 0; first < glyphs.size(); first = paragraph.Lines.back().End) {
    const Line line = NextLine(glyphs, first, maxWidth, paragraph.SplitsWord);
    paragraph.Size.x = std::max(paragraph.Size.x, line.Width);
    paragraph.Size.y += PitchOf(line, style, first == 0);
    paragraph.Lines.push_back(line);
  }
  return paragraph;
}

bool FitsAt(float scale, std::span<const PlacedGlyph> glyphs, const TextStyle& style, Vec2 room) {
  // Scaling the room saves scaling the glyphs: a room of 200 at scale 0.5 breaks like one of 400
  // at full size. A cut word counts as not fitting.
  const Paragraph paragraph = Break(glyphs, style, room.x / scale);
  const Vec2 size = (paragraph.Size - Slack) * scale;
  return !paragraph.SplitsWord && size.x <= room.x && size.y <= room.y;
}

float LargestScale(std::span<const PlacedGlyph> glyphs, const TextStyle& style, Vec2 room) {
  if (style.MinSize <= 0 || style.MinSize >= style.Size || FitsAt(1, glyphs, style, room)) return 1;
  // The smallest scale is taken as fitting without a test, which is why the constructor tests the
  // result again. From 0.5 to 1, eight halvings leave a gap of about 0.002.
  float fitting = style.MinSize / style.Size;
  float tooLarge = 1;
  for (int step = 0; step < ShrinkSteps; ++step) {
    const float middle = (fitting + tooLarge) / 2;
    (FitsAt(middle, glyphs, style, room) ? fitting : tooLarge) = middle;
  }
  return fitting;
}

// The share of the spare room that lies before the text.
template <class Align>
float ShareOf(Align align) {
  // Depends on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
  return static_cast<float>(align) / 2;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box)
    : _style(style), _textLength(text.size()) {
  StyledText styled = ParseMarkup(text, style);
  _glyphs = std::move(styled.Glyphs);
  _links = std::move(styled.Links);
  SetAdvances(_glyphs);

  const float scale = LargestScale(_glyphs, style, box.Size());
  const Paragraph paragraph = Break(_glyphs, style, box.Width() / scale);
  _fontSize = style.Size * scale;
  // Must come before the loop below, which scales the glyphs in place.
  _fits = FitsAt(scale, _glyphs, style, box.Size());
  _lineCount = static_cast<int>(paragraph.Lines.size());

  const Vec2 size = paragraph.Size * scale;
  const auto leftOf = [&](float width) {
    return box.Min.x + (box.Width() - width) * ShareOf(style.Horizontal);
  };
  // Starts at the top of the text and moves down line by line. A text of height 46 in the middle
  // of a box of 100 starts 27 below the box's top.
  float lineBottom = box.Max.y - (box.Height() - size.y) * ShareOf(style.Vertical);
  _bounds = Rect::FromCorner({leftOf(size.x), lineBottom - size.y}, size);
  for (const Line& line : paragraph.Lines) {
    lineBottom -= PitchOf(line, style, line.First == 0) * scale;
    Vec2 pen{leftOf(line.Width * scale), lineBottom + Font::Descent * line.Size * scale};
    for (PlacedGlyph& glyph : std::span(_glyphs).subspan(line.First, line.End - line.First)) {
      glyph.Position = pen;
      glyph.Size *= scale;
      glyph.Advance *= scale;
      pen.x += glyph.Advance;
    }
  }
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
  StyledText styled = ParseMarkup(text, style);
  SetAdvances(styled.Glyphs);
  return Break(styled.Glyphs, style, maxWidth).Size;
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
  for (const PlacedGlyph& glyph : _glyphs) {
    const Rect cell{glyph.Position - Vec2(0, Font::Descent * glyph.Size),
                    glyph.Position + Vec2(glyph.Advance, Font::Ascent * glyph.Size)};
    if (glyph.Link >= 0 && cell.Contains(point)) return _links[glyph.Link];
  }
  return std::nullopt;
}

float TextLayout::CaretX(std::size_t offset) const {
  if (_glyphs.empty()) return _bounds.Min.x;
  // Glyphs stand in source order, so their offsets ascend. An offset inside a tag leads to the
  // next glyph shown.
  const auto next = std::ranges::lower_bound(_glyphs, offset, {}, &PlacedGlyph::Offset);
  return next != _glyphs.end() ? next->Position.x
                               : _glyphs.back().Position.x + _glyphs.back().Advance;
}

std::size_t TextLayout::OffsetAt(float x) const {
  // The middle of a glyph decides: with one at 10 that is 8 wide, 13 gives the gap before it and
  // 15 the one after.
  const auto next = std::ranges::find_if(
      _glyphs, [&](const PlacedGlyph& glyph) { return x < glyph.Position.x + glyph.Advance / 2; });
  return next != _glyphs.end() ? next->Offset : _textLength;
}

}  // namespace engine
