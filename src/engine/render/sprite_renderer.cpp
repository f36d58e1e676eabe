/*
 * Draws a sprite through the batcher, stretched, sliced or tiled over its size. Drawing and bounds
 * share the same placement and area, so that they agree.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/batcher.h"
#include "engine/scene/object.h"

namespace engine {

SpriteRenderer::SpriteRenderer(engine::Sprite sprite, int sortingOrder)
    : _sprite(std::move(sprite)) {
  SortingOrder = sortingOrder;
}

void SpriteRenderer::SetSize(Vec2 size, Fill fill) {
  _size = size;
  _fill = fill;
}

void SpriteRenderer::Draw(Batcher& batcher) {
  const Rect area = _sprite.AreaAroundPivot(Size());
  const Paint paint(Tint, IsAdditive);
  switch (_fill) {
    case Fill::Stretched: return batcher.Quad(_sprite, Placement(), area, paint);
    case Fill::Sliced:
      // Borders are in canvas pixels, and the last argument brings them to units.
      return batcher.NineSlice(_sprite, Placement(), area, paint, 1 / PixelsPerUnit);
    case Fill::Tiled: return batcher.Tiled(_sprite, Placement(), area, _sprite.WorldSize(), paint);
  }
}

std::optional<Rect> SpriteRenderer::Bounds() const {
  return Placement().Bounds(_sprite.AreaAroundPivot(Size()));
}

Affine SpriteRenderer::Placement() const {
  Affine placement = Host().DrawTransform();
  // Only the axis turns, not the position, so the sprite mirrors about its pivot: an area from 0
  // to 2 lands on -2 to 0.
  if (FlipX) placement.X = -placement.X;
  if (FlipY) placement.Y = -placement.Y;
  return placement;
}

}  // namespace engine
