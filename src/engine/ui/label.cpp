/*
 * Holds a text with its style and lays it out only when asked. Changes of text go through Show,
 * which drops the kept measurements and glyphs by way of Invalidate; Measure and Glyphs then fill
 * them again on demand. Glyphs also compares the area and style it was built for, so a moved box
 * or a new colour needs no notice.
 */
#include "engine/ui/label.h"

#include "engine/render/batcher.h"
#include "engine/text/markup.h"

namespace engine::ui {
namespace {

constexpr float SmallestFontSize = 8;

}  // namespace

void Label::SetText(std::string_view text) {
  // Shown before the term is cleared, because `text` may be a view of the term itself.
  Show(text, false);
  _term.clear();
}

void Label::SetMarkup(std::string_view markup) {
  Show(markup, true);
  _term.clear();
}

void Label::SetTerm(std::string_view term, Handle<LocalizationParameters> parameters) {
  _term = term;
  _parameters = parameters;
  Retranslate();
}

void Label::Retranslate() {
  if (_term.empty()) return;
  Show(_parameters ? Localization::Translate(_term, *_parameters) : Localization::Translate(_term),
       true);
}

std::string Label::ShownText() const { return _style.IsMarkup ? StripMarkup(_text) : _text; }

TextStyle Label::Style() const {
  TextStyle style = _style;
  style.Fill = Tint();
  return style;
}

void Label::SetStyle(const TextStyle& style) {
  const bool isMarkup = _style.IsMarkup;
  _style = style;
  // Whether tags are read belongs to the text and not to the style, so the old flag survives.
  _style.IsMarkup = isMarkup;
  SetTint(style.Fill);
  Invalidate();
}

void Label::SetFontSize(float size) {
  if (std::exchange(_style.Size, size) != size) Invalidate();
}

void Label::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
  _style.Horizontal = horizontal;
  _style.Vertical = vertical;
}

void Label::ShrinkToOneLine() {
  _style.Wraps = false;
  _style.MinSize = SmallestFontSize;
  Invalidate();
}

const TextLayout& Label::Glyphs() const {
  TextStyle style = _style;
  // Opaque here, with the alpha applied in Draw, so that a fade does not lay the text out anew in
  // each frame.
  style.Fill = Tint().WithAlpha(1);
  const Rect area = Bounds().Area();
  if (!_placement || _placement->Area != area || _placement->Style != style) {
    _placement = {area, style, TextLayout(_text, style, area)};
  }
  return _placement->Glyphs;
}

std::optional<std::string> Label::LinkAt(Vec2 worldPoint) const {
  return Glyphs().LinkAt(Host().WorldToLocal(worldPoint));
}

void Label::Draw(Batcher& batcher, const Affine& transform, Color shade) {
  if (!_text.empty()) batcher.Text(Glyphs(), transform, shade.WithAlpha(shade.A * Alpha()));
}

float Label::Measure(Axis axis) const {
  // Only the height of a wrapping text depends on the box's width, which must therefore be settled
  // before Y is measured.
  const bool wraps = axis == Axis::Y && _style.Wraps;
  const float maxWidth = wraps ? Bounds().Width() : TextLayout::Unbounded;
  std::optional<Measurement>& known = _measurements[Along(axis)];
  if (!known || known->MaxWidth != maxWidth) {
    known = {maxWidth, TextLayout::Measure(_text, _style, maxWidth)};
  }
  // Rounded up, so that rounding in a layout cannot make the text wrap or shrink.
  return std::ceil(known->Size[Along(axis)]);
}

void Label::OnAttach() {
  Graphic::OnAttach();
  Localization::LanguageChanged.Subscribe(this, &Label::Retranslate);
}

void Label::Show(std::string_view text, bool isMarkup) {
  if (text == _text && isMarkup == _style.IsMarkup) return;
  _text = text;
  _style.IsMarkup = isMarkup;
  Invalidate();
}

void Label::Invalidate() {
  _measurements = {};
  _placement.reset();
  Bounds().InvalidateLayout();
}

}  // namespace engine::ui
