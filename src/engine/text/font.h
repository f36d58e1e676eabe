// The game's typeface: its measures, and its glyphs as distance fields, which stay sharp at any
// size and give outlines for free. Lengths are in ems.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/shelf_packer.h"
#include "engine/render/texture.h"

namespace engine {

class Font {
 public:
  // A line reaches this far above and below its baseline, which centres capitals in it.
  static constexpr float Ascent = 0.875f;
  static constexpr float Descent = 0.275f;
  // How far the field reaches from a glyph's edge, outwards and inwards.
  static constexpr float FieldReach = 0.25f;
  // The face has one weight; bold thickens it by this much on every side.
  static constexpr float BoldGrowth = 0.014f;

  struct Glyph {
    // Around the pen, with the field's reach on every side. Empty for a blank.
    Rect Area;
    Vec2 UvBottomLeft{0, 0};
    Vec2 UvTopRight{0, 0};
    TexturePtr Page;
  };

  static Font& Main();
  ~Font();

  // A character that the face lacks is measured and drawn as a question mark.
  float Advance(char32_t code);
  float Kerning(char32_t left, char32_t right);
  const Glyph& GlyphOf(char32_t code);

 private:
  class Face;

  Font();
  Glyph Render(char32_t code);
  PixelSize Reserve(PixelSize size);

  std::unique_ptr<Face> _face;
  std::unordered_map<char32_t, float> _advances;
  std::unordered_map<std::uint64_t, float> _kernings;
  std::unordered_map<char32_t, Glyph> _glyphs;
  TexturePtr _page;
  ShelfPacker _packer;
};

}  // namespace engine
