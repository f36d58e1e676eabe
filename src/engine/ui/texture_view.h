// Stretches a raw texture over its box: a download, or what a camera rendered.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

// With no texture it shows its tint.
class TextureView : public Graphic {
 public:
  TexturePtr GetTexture() const;
  void SetTexture(TexturePtr texture);

  void Draw(Batcher& batcher, const Affine& transform, Color shade) override;

 private:
  Sprite _picture;
};

}  // namespace engine::ui
