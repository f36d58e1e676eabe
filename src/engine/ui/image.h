// Shows a sprite, or a plain colour, in its box.
#pragma once

#include <functional>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

// The way in which a partly filled image grows. The radial ones start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };

// A sprite with borders is nine-sliced, and no sprite draws nothing. A fitted box takes the
// sprite's size, or its shape when the other length is given.
class Image : public Graphic, public Measurable {
 public:
  // Shows the whole sprite undistorted, as large as the box allows.
  bool KeepsAspect = false;
  // Repeats the sprite instead of stretching it.
  bool IsTiled = false;
  bool IsAdditive = false;
  // Scales the rims of a nine-slice sprite, and the tiles.
  float BorderScale = 1;
  // Drawn from its page's finest level at any size, for a piece drawn at its own size that pops in
  // from nothing: drawn smaller meanwhile, it would have its page keep the coarser levels too.
  bool DrawsFinestLevel = false;
  FillDirection Fill = FillDirection::Right;

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite);
  void SetSprite(std::string_view name) { SetSprite(Sprite::Named(name)); }
  // For a picture that is still on its way. The function sets it, unless the image is gone by then
  // or has been given or promised another, as happens in a reused list cell.
  std::function<void(Sprite)> ExpectSprite();

  float FillAmount() const { return _fillAmount; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);

  void Draw(Batcher& batcher, const Affine& transform, Color shade) override;
  float Measure(Axis axis) const override;

 private:
  Rect DrawnArea() const;
  void DrawWhole(Batcher& batcher, const Affine& transform, Color tint) const;
  void DrawLinearFill(Batcher& batcher, const Affine& transform, Color tint) const;
  void DrawRadialFill(Batcher& batcher, const Affine& transform, Color tint) const;

  Sprite _sprite;
  float _fillAmount = 1;
  int _spriteSerial = 0;
};

}  // namespace engine::ui
