// Shows a sprite in the world, at 100 canvas pixels a unit, with its pivot on the object.
#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Drawable {
 public:
  // How the sprite fills a size that is not its own.
  enum class Fill { Stretched, Sliced, Tiled };

  SpriteRenderer() = default;
  explicit SpriteRenderer(engine::Sprite sprite, int sortingOrder = 0);

  bool FlipX = false;
  bool FlipY = false;
  bool IsAdditive = false;

  const engine::Sprite& Sprite() const { return _sprite; }
  void SetSprite(engine::Sprite sprite) { _sprite = std::move(sprite); }
  // In the object's units; the sprite's own until it is set.
  Vec2 Size() const { return _size.value_or(_sprite.WorldSize()); }
  void SetSize(Vec2 size, Fill fill = Fill::Stretched);

  void Draw(Batcher& batcher) override;
  std::optional<Rect> Bounds() const override;

 private:
  Affine Placement() const;

  engine::Sprite _sprite;
  std::optional<Vec2> _size;
  Fill _fill = Fill::Stretched;
};

}  // namespace engine
