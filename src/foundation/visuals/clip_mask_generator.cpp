/*
 * Builds a mask by testing one screen point for each of its pixels. The polygon and circle
 * functions differ only in the test they give MaskWhere, and world positions are first turned into
 * screen positions. A polygon's cost is pixels times corners, and each downsample level cuts the
 * pixels to about a quarter.
 */
#include "foundation/visuals/clip_mask_generator.h"

#include "engine/render/screen.h"

namespace zubo::ClipMaskGenerator {
namespace {

constexpr Pixel Inside{Pixel::Full, Pixel::Full, Pixel::Full, Pixel::Full};

Sprite MaskWhere(int downsampleLevel, const auto& contains) {
  // Level 2 gives a factor of 4, so a 1920 by 1080 screen gets a 480 by 270 mask. The minimum of 1
  // keeps a high level from making an empty bitmap.
  const int factor = 1 << downsampleLevel;
  const PixelSize size = glm::max(Screen::Resolution() / factor, 1);
  Bitmap mask(size);
  for (int row = 0; row < size.y; ++row) {
    for (int column = 0; column < size.x; ++column) {
      // Rows are flipped: of 270, row 0 is written to row 269.
      if (contains(Vec2(column * factor, row * factor))) mask.At(column, size.y - 1 - row) = Inside;
    }
  }
  return Sprite::FromTexture(Texture::FromBitmap(std::move(mask)));
}

// Counts the edges to the right of the point. An edge includes only its lower end, so that a ray
// through a corner is not counted twice.
bool Encloses(const std::vector<Vec2>& polygon, Vec2 point) {
  bool isInside = false;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[(i + 1) % polygon.size()];
    // This also skips level edges, so the division below is never by zero.
    if ((a.y > point.y) == (b.y > point.y)) continue;
    if (point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) isInside = !isInside;
  }
  return isInside;
}

}  // namespace

Sprite ClipMaskFromPolygon(const std::vector<Vec2>& screenPositions, int downsampleLevel) {
  return MaskWhere(downsampleLevel, [&](Vec2 point) { return Encloses(screenPositions, point); });
}

Sprite ClipMaskFromPolygon(const Camera& camera, std::vector<Vec2> worldPositions,
                           int downsampleLevel) {
  for (Vec2& position : worldPositions) position = camera.WorldToScreen(position);
  return ClipMaskFromPolygon(worldPositions, downsampleLevel);
}

Sprite ClipMaskFromCircle(Vec2 origin, float radius, int downsampleLevel) {
  return MaskWhere(downsampleLevel,
                   [&](Vec2 point) { return LengthSquared(point - origin) <= radius * radius; });
}

}  // namespace zubo::ClipMaskGenerator
