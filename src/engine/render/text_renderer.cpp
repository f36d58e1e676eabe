/*
 * Lays its text out at the first draw after a change of text or style, and reuses that layout
 * until the next.
 */
#include "engine/render/text_renderer.h"

#include "engine/render/batcher.h"
#include "engine/scene/object.h"

namespace engine {

TextRenderer::TextRenderer(std::string text, const TextStyle& style)
    : _text(std::move(text)), _style(style) {}

void TextRenderer::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  _layout.reset();
}

void TextRenderer::SetStyle(const TextStyle& style) {
  _style = style;
  _layout.reset();
}

void TextRenderer::Draw(Batcher& batcher) {
  if (!_layout) {
    // The box is empty, so there is no width to wrap to.
    TextStyle unboxed = _style;
    unboxed.Wraps = false;
    unboxed.MinSize = 0;
    _layout.emplace(_text, unboxed, Rect{});
  }
  const Affine fromPixels = Affine::From({0, 0}, 0, Vec2(1 / PixelsPerUnit));
  // Pixels become units first, then the object's transform applies.
  batcher.Text(*_layout, Host().DrawTransform() * fromPixels, Tint);
}

}  // namespace engine
