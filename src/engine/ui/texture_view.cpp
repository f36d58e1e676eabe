/*
 * Keeps the texture wrapped in a sprite and draws it as one quad; without one, a white sprite
 * takes the tint as a plain colour.
 */
#include "engine/ui/texture_view.h"

#include "engine/render/batcher.h"

namespace engine::ui {

TexturePtr TextureView::GetTexture() const { return _picture ? _picture.Page() : nullptr; }

void TextureView::SetTexture(TexturePtr texture) {
  _picture = Sprite::FromTexture(std::move(texture));
}

void TextureView::Draw(Batcher& batcher, const Affine& transform, Color shade) {
  batcher.Quad(_picture ? _picture : Sprite::White(), transform, Bounds().Area(), Tint() * shade);
}

}  // namespace engine::ui
