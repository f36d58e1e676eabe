// Shows a text in the world, placed around its object by the style's alignment.
#pragma once

#include <optional>
#include <string>

#include "engine/render/drawable.h"
#include "engine/text/text_layout.h"

namespace engine {

// The style's sizes are canvas pixels: a size of 100 is one unit of the object.
class TextRenderer : public Drawable {
 public:
  TextRenderer() = default;
  TextRenderer(std::string text, const TextStyle& style);

  const std::string& Text() const { return _text; }
  void SetText(std::string text);
  const TextStyle& Style() const { return _style; }
  void SetStyle(const TextStyle& style);

  void Draw(Batcher& batcher) override;

 private:
  std::string _text;
  TextStyle _style;
  std::optional<TextLayout> _layout;
};

}  // namespace engine
