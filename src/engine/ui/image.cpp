/*
 * Keeps a sprite and draws it whole or cut to a fill amount. Draw settles the tint and the mip
 * choice, then hands over to one of three helpers, which all take their rectangle from DrawnArea.
 * The linear fill falls back on DrawWhole inside a clip when the sprite cannot simply be cut. A
 * serial number, raised by every set and every promise, tells a late sprite whether it is still
 * wanted.
 */
#include "engine/ui/image.h"

#include <vector>

#include "engine/render/batcher.h"

namespace engine::ui {
namespace {

constexpr float FullTurn = 360;
// The corners of the sprite lie on every second multiple of this.
constexpr float WedgeAngle = 45;

// Where a ray from the sprite's centre leaves it, clockwise from the top.
Vec2 RimPoint(float degrees) {
  // Dividing by twice the larger component puts the longer side at 0.5: at 45 degrees (0.71, 0.71)
  // becomes (0.5, 0.5), which is the top right corner.
  const Vec2 direction = Rotated({0, 1}, -degrees);
  return Anchor::Center + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

void Image::SetSprite(Sprite sprite) {
  // Raised even when the sprite stays the same, so that this call still cancels an earlier
  // promise.
  ++_spriteSerial;
  if (sprite == _sprite) return;
  _sprite = std::move(sprite);
  Bounds().InvalidateLayout();
}

std::function<void(Sprite)> Image::ExpectSprite() {
  return Bind(this, [this, serial = ++_spriteSerial](Sprite sprite) {
    if (serial == _spriteSerial) SetSprite(std::move(sprite));
  });
}

void Image::SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

float Image::Measure(Axis axis) const {
  if (!_sprite) return 0;
  const Axis other = axis == Axis::X ? Axis::Y : Axis::X;
  const Vec2 size = _sprite.Size();
  const Box& box = Bounds();
  if (_sprite.HasBorder() || IsTiled || box.Fits(other) || box.Stretches(other)) {
    return size[Along(axis)];
  }
  // The other length is given, so the shape decides: a 200 by 100 sprite in a box 50 high asks for
  // a width of 100.
  return size[Along(axis)] * box.SizeDelta()[Along(other)] / size[Along(other)];
}

void Image::Draw(Batcher& batcher, const Affine& transform, Color shade) {
  if (!_sprite || _fillAmount == 0 || Bounds().Area().IsEmpty()) return;
  const Color tint = Tint() * shade;
  if (DrawsFinestLevel) batcher.PushFinestLevel();
  if (_fillAmount == 1) {
    DrawWhole(batcher, transform, tint);
  } else if (Fill == FillDirection::Clockwise || Fill == FillDirection::CounterClockwise) {
    DrawRadialFill(batcher, transform, tint);
  } else {
    DrawLinearFill(batcher, transform, tint);
  }
  if (DrawsFinestLevel) batcher.PopFinestLevel();
}

Rect Image::DrawnArea() const {
  Rect area = Bounds().Area();
  if (!KeepsAspect) return area;
  const Vec2 scale = area.Size() / _sprite.Size();
  // The smaller scale wins: a 200 by 100 sprite in a 100 by 100 box has scales 0.5 and 1, and is
  // drawn 100 by 50.
  return Rect::FromCenter(area.Center(), _sprite.Size() * std::min(scale.x, scale.y));
}

void Image::DrawWhole(Batcher& batcher, const Affine& transform, Color tint) const {
  const Paint paint(tint, IsAdditive);
  if (IsTiled) {
    batcher.Tiled(_sprite, transform, DrawnArea(), _sprite.Size() * BorderScale, paint);
  } else if (_sprite.HasBorder() && !KeepsAspect) {
    batcher.NineSlice(_sprite, transform, DrawnArea(), paint, BorderScale);
  } else {
    batcher.Quad(_sprite, transform, DrawnArea(), paint);
  }
}

void Image::DrawLinearFill(Batcher& batcher, const Affine& transform, Color tint) const {
  Rect part{{0, 0}, {1, 1}};
  const int i = Fill == FillDirection::Right || Fill == FillDirection::Left ? 0 : 1;
  if (Fill == FillDirection::Right || Fill == FillDirection::Up) {
    part.Max[i] = _fillAmount;
  } else {
    // Left and Down keep the far end: an amount of 0.25 shows 0.75 to 1.
    part.Min[i] = 1 - _fillAmount;
  }

  const Rect area = DrawnArea();
  const Rect shown{area.Min + area.Size() * part.Min, area.Min + area.Size() * part.Max};
  if (IsTiled || _sprite.HasBorder()) {
    // Cutting the texture by fractions would misplace rims and tiles, so the whole picture is
    // drawn and clipped.
    batcher.PushClip(transform.Bounds(shown));
    DrawWhole(batcher, transform, tint);
    batcher.PopClip();
  } else {
    batcher.Quad(_sprite, transform, shown, part, {tint, IsAdditive});
  }
}

void Image::DrawRadialFill(Batcher& batcher, const Affine& transform, Color tint) const {
  const Rect area = DrawnArea();
  const auto vertexAt = [&](Vec2 uv) { return MeshVertex{area.Min + area.Size() * uv, uv}; };
  const float sweep = FullTurn * _fillAmount;
  const float turn = Fill == FillDirection::Clockwise ? 1 : -1;

  // A fan around vertex 0, the centre; wedge n adds vertex n + 1. An amount of 0.3 sweeps 108
  // degrees in three wedges, ending at 45, 90 and 108. Stopping at each corner keeps the outer
  // edges on the rectangle.
  std::vector<MeshVertex> vertices{vertexAt(Anchor::Center), vertexAt(Anchor::Top)};
  std::vector<std::uint16_t> indices;
  for (int wedge = 1; wedge <= CeilToInt(sweep / WedgeAngle); ++wedge) {
    const float angle = std::min(static_cast<float>(wedge) * WedgeAngle, sweep);
    vertices.push_back(vertexAt(RimPoint(angle * turn)));
    for (const int corner : {0, wedge, wedge + 1}) {
      indices.push_back(static_cast<std::uint16_t>(corner));
    }
  }
  batcher.Triangles(_sprite, transform, vertices, indices, {tint, IsAdditive});
}

}  // namespace engine::ui
