// Shows a text in its box.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/localization.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

// The tint is the colour of the letters, and its alpha also fades the outline and the shadow.
class Label : public Graphic, public Measurable {
 public:
  const std::string& Text() const { return _text; }
  // Shown as it stands, so it is safe for players' names.
  void SetText(std::string_view text);
  // Reads tags such as <color>, <size>, <b> and <link>.
  void SetMarkup(std::string_view markup);
  // Shows the term's translation, as markup, and follows the language until a text is set.
  void SetTerm(std::string_view term, Handle<LocalizationParameters> parameters = {});
  const std::string& Term() const { return _term; }
  // After the term's parameters have changed.
  void Retranslate();
  // The text without its tags.
  std::string ShownText() const;

  TextStyle Style() const;
  void SetStyle(const TextStyle& style);
  float FontSize() const { return _style.Size; }
  void SetFontSize(float size);
  void SetOutlineColor(Color color) { _style.OutlineColor = color; }
  void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical = VerticalAlign::Middle);
  // Keeps to one line, and shrinks as far as it must to stay in its box.
  void ShrinkToOneLine();

  // The glyphs, in the object's space.
  const TextLayout& Glyphs() const;
  std::optional<std::string> LinkAt(Vec2 worldPoint) const;

  void Draw(Batcher& batcher, const Affine& transform, Color shade) override;
  float Measure(Axis axis) const override;
  bool CanNarrow() const override { return true; }

 protected:
  void OnAttach() override;

 private:
  struct Measurement {
    float MaxWidth = 0;
    Vec2 Size{0, 0};
  };
  struct Placement {
    Rect Area;
    TextStyle Style;
    TextLayout Glyphs;
  };

  void Show(std::string_view text, bool isMarkup);
  void Invalidate();

  std::string _text;
  TextStyle _style;
  std::string _term;
  Handle<LocalizationParameters> _parameters;
  mutable std::array<std::optional<Measurement>, Axes.size()> _measurements;
  mutable std::optional<Placement> _placement;
};

}  // namespace engine::ui
