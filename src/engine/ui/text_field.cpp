/*
 * Edits one line of UTF-8 text by keys, typing and clicks, and shows it in a label. While editing,
 * OnFrame feeds each keystroke to Apply or Insert; changes of the text, SetText's too, go through
 * Replace, which moves the caret, refreshes the label and raises Changed. The caret is a byte
 * offset that must stand between characters, so the arrow keys step by whole UTF-8 characters.
 * SetEditing keeps the flag, the wish for text input and the caret mark in step.
 */
#include "engine/ui/text_field.h"

#include "engine/core/time.h"
#include "engine/text/utf8.h"
#include "engine/ui/build.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace engine::ui {
namespace {

constexpr float CaretWidth = 4;
constexpr float BlinkSeconds = 1;

bool IsPrintable(char32_t code) { return code >= U' ' && code != U'\x7f'; }

}  // namespace

void TextField::SetParts(Label& label, Handle<Object> placeholder) {
  _label = label;
  _label->ShrinkToOneLine();
  _placeholder = placeholder;
  _caretMark = AddFill(label, "Caret", label.Tint());
  _caretMark->Bounds().Pin(Anchor::Center);
  _caretMark->Host().SetActive(false);
  ShowText();
}

void TextField::SetText(std::string_view text) {
  // Cuts to MaxLength characters but does not ask Accepts, which filters typing only.
  Replace(0, _text.size(), MaxLength > 0 ? utf8::Prefix(text, MaxLength) : text);
}

void TextField::BeginEditing() {
  if (_isEditing || !IsActiveAndEnabled() || !IsInteractable()) return;
  SetEditing(true);
  _caret = _text.size();
}

void TextField::EndEditing() {
  if (!_isEditing) return;
  SetEditing(false);
  EditingEnded.Raise(_text);
}

void TextField::OnClick(const PointerEvent& event) {
  const bool wasEditing = _isEditing;
  BeginEditing();
  // The click that starts editing leaves the caret at the end; a later one moves it to the
  // pointer.
  if (wasEditing && _label) {
    _caret = _label->Glyphs().OffsetAt(_label->Host().WorldToLocal(event.Position).x);
  }
}

void TextField::OnAttach() {
  Control::OnAttach();
  Pointer::Pressed.Subscribe(this, &TextField::OnAnyPress);
}

void TextField::OnFrame() {
  if (!_isEditing) return;
  if (!IsInteractable()) EndEditing();
  _blinkTime += Time::RealDelta();
  for (const Keystroke& keystroke : Input::Keystrokes()) {
    // Enter, Escape or a handler can end the editing midway; the rest of the frame's keystrokes
    // are then dropped.
    if (!_isEditing) break;
    _blinkTime = 0;
    if (keystroke.Pressed) {
      Apply(*keystroke.Pressed);
    } else {
      Insert(keystroke.Text);
    }
  }
  ShowCaret();
}

void TextField::OnDisable() {
  Control::OnDisable();
  EndEditing();
}

void TextField::SetEditing(bool isEditing) {
  _isEditing = isEditing;
  _blinkTime = 0;
  Input::SetWantsText(isEditing);
  if (_caretMark) _caretMark->Host().SetActive(isEditing);
}

void TextField::OnAnyPress(const PointerEvent& event) {
  if (!event.Over || !event.Over->IsWithin(Host())) EndEditing();
}

void TextField::Apply(Key key) {
  switch (key) {
    case Key::Enter:
      // Hands out a copy, since a handler may change the text while the event is still running.
      Submitted.Raise(std::string(_text));
      EndEditing();
      break;
    case Key::Escape: EndEditing(); break;
    case Key::Backspace: Replace(PreviousOffset(), _caret, ""); break;
    case Key::Delete: Replace(_caret, NextOffset(), ""); break;
    case Key::Left: _caret = PreviousOffset(); break;
    case Key::Right: _caret = NextOffset(); break;
    case Key::Home: _caret = 0; break;
    case Key::End: _caret = _text.size(); break;
  }
}

void TextField::Insert(std::string_view typed) {
  std::string accepted;
  std::size_t length = utf8::Length(_text);
  for (std::size_t offset = 0; offset < typed.size();) {
    const char32_t code = utf8::Next(typed, offset);
    // Counts characters, not bytes. With MaxLength 5, four characters present and "xyz" typed, x
    // brings the length to 5 and y ends the loop. Refused characters use up no room.
    if (MaxLength > 0 && std::cmp_greater_equal(length, MaxLength)) break;
    if (!IsPrintable(code) || (Accepts && !Accepts(code))) continue;
    utf8::Append(accepted, code);
    ++length;
  }
  Replace(_caret, _caret, accepted);
}

void TextField::Replace(std::size_t from, std::size_t to, std::string_view text) {
  const std::string edited = std::string(_text).replace(from, to - from, text);
  // Backspace at the start and Delete at the end arrive with an empty range and stop here, without
  // an event.
  if (edited == _text) return;
  _text = edited;
  _caret = from + text.size();
  ShowText();
  Changed.Raise(edited);
}

std::size_t TextField::PreviousOffset() const {
  return _caret > 0 ? utf8::Previous(_text, _caret) : 0;
}

std::size_t TextField::NextOffset() const {
  std::size_t offset = _caret;
  if (offset < _text.size()) utf8::Next(_text, offset);
  return offset;
}

void TextField::ShowText() {
  if (_label) _label->SetText(_text);
  if (_placeholder) _placeholder->SetActive(_text.empty());
}

void TextField::ShowCaret() {
  if (!_label) return;
  const TextLayout& glyphs = _label->Glyphs();
  // Shows for the first half of each blink: at 2.3 seconds the remainder 0.3 shows it, at 2.7 it
  // is hidden. Keystrokes restart the time, so the caret stays visible during typing.
  _caretMark->SetAlpha(Repeat(_blinkTime, BlinkSeconds) < BlinkSeconds / 2 ? 1 : 0);
  _caretMark->Bounds().SetSize({CaretWidth, glyphs.FontSize()});
  _caretMark->Host().SetLocalPosition({glyphs.CaretX(_caret), _label->Bounds().Area().Center().y});
}

}  // namespace engine::ui
