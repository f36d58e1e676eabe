/*
 * Draws the outline first, as a wider band that the line then covers, and cuts the pattern into
 * pieces anew at each draw.
 */
#include "engine/render/line_renderer.h"

#include "engine/scene/object.h"

namespace engine {

void LineRenderer::Draw(Batcher& batcher) {
  const Affine transform = UsesWorldSpace ? Affine{} : Host().DrawTransform();
  if (OutlineWidth > 0) {
    const Color color = OutlineColor.WithAlpha(OutlineColor.A * Tint.A);
    batcher.Line(transform, Points, Width + 2 * OutlineWidth, color);
  }
  if (!Pattern) {
    batcher.Line(transform, Points, Width, Tint);
    return;
  }
  _pieces.clear();
  // At a Width of 0.5, a 64 by 32 pattern repeats every 0.5 * 64 / 32 = 1.
  AppendStrip(Points, {Width / 2, Width / 2, Width * Pattern.Size().x / Pattern.Size().y}, _pieces);
  for (const StripPiece& piece : _pieces) {
    batcher.Triangles(Pattern, transform, piece, QuadIndices, Tint);
  }
}

}  // namespace engine
