#include "engine/render/batcher.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

// All in ems.
constexpr float MaxOutline = 0.2f;
constexpr float UnderlineTop = -0.08f;
constexpr float UnderlineBottom = -0.15f;

}  // namespace

// Every glyph's shadow lies behind every outline, and those behind every fill.
struct Batcher::TextPass {
  Affine Transform;
  // How far the glyphs are thickened, in the units of the box.
  float Growth = 0;
  // None for the fill.
  std::optional<Color> Ink;
  Color Tint;
};

void Batcher::Text(const TextLayout& layout, const Affine& transform, Color tint) {
  const Rect reach = layout.Bounds().Expanded(Vec2(layout.FontSize()));
  if (layout.Glyphs().empty() || !Shows(transform.Bounds(reach))) return;
  const TextStyle& style = layout.Style();
  const float shrinkage = layout.FontSize() / style.Size;
  const float outline = style.OutlineWidth * shrinkage;
  if (style.ShadowOffset != Vec2(0)) {
    const Affine shifted = transform * Affine{.Origin = style.ShadowOffset * shrinkage};
    AddGlyphs(layout, {shifted, outline, style.ShadowColor, tint});
  }
  if (outline > 0) AddGlyphs(layout, {transform, outline, style.OutlineColor, tint});
  AddGlyphs(layout, {transform, 0, std::nullopt, tint});
  AddUnderlines(layout, transform, tint);
}

void Batcher::AddGlyphs(const TextLayout& layout, const TextPass& pass) {
  const Affine toPixels = _toPixels * pass.Transform;
  const float pixelScale = PixelScale(pass.Transform);
  for (const PlacedGlyph& placed : layout.Glyphs()) {
    const Font::Glyph& glyph = Font::Main().GlyphOf(placed.Code);
    const Color ink = pass.Ink.value_or(placed.Fill.value_or(layout.Style().Fill));
    const Pixel tint = VertexColor(ink * pass.Tint);
    if (!glyph.Page || tint.A == 0) continue;

    // A field value f lies (f - 1/2) * 2 * reach ems inside the edge, and coverage goes from 0 to 1
    // over the one pixel around the grown edge.
    const float growth =
        std::min(pass.Growth / placed.Size, MaxOutline) + (placed.IsBold ? Font::BoldGrowth : 0);
    const float emPixels = placed.Size * pixelScale;
    const float slope = 2 * Font::FieldReach * emPixels;
    const Vec2 ramp{slope, 0.5f - slope / 2 + growth * emPixels};

    // The part of the field beyond that pixel would be shaded for nothing.
    const Vec2 spare(std::max(Font::FieldReach - growth - 1 / emPixels, 0.0f));
    const Rect ems = glyph.Area.Expanded(-spare);
    const Vec2 uvSpare = (glyph.UvTopRight - glyph.UvBottomLeft) * spare / glyph.Area.Size();
    const Rect area{placed.Position + ems.Min * placed.Size,
                    placed.Position + ems.Max * placed.Size};
    const Rect uv{glyph.UvBottomLeft + uvSpare, glyph.UvTopRight - uvSpare};
    Add(glyph.Page, Shading::Text, QuadVertices(toPixels, area, uv, tint, ramp), QuadIndices);
  }
}

void Batcher::AddUnderlines(const TextLayout& layout, const Affine& transform, Color tint) {
  for (const PlacedGlyph& placed : layout.Glyphs()) {
    if (!placed.IsUnderlined) continue;
    const Rect bar{placed.Position + Vec2(0, UnderlineBottom * placed.Size),
                   placed.Position + Vec2(placed.Advance, UnderlineTop * placed.Size)};
    Quad(Sprite::White(), transform, bar, placed.Fill.value_or(layout.Style().Fill) * tint);
  }
}

}  // namespace engine
