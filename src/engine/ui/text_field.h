// One line of text that the player types.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/device/input.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace engine::ui {

class TextField : public Control, public ClickHandler {
 public:
  // In characters; zero is no limit.
  int MaxLength = 0;
  // When set, decides which characters can be typed.
  std::function<bool(char32_t)> Accepts;

  // Raised for a change by the player or by code, never for an equal text.
  Event<const std::string&> Changed;
  // By the enter key, before the editing ends.
  Event<const std::string&> Submitted;
  Event<const std::string&> EditingEnded;

  // The label that shows the text, and an object that is active while there is none.
  void SetParts(Label& label, Handle<Object> placeholder = {});

  const std::string& Text() const { return _text; }
  void SetText(std::string_view text);

  bool IsEditing() const { return _isEditing; }
  void BeginEditing();
  void EndEditing();

  void OnClick(const PointerEvent& event) override;

 protected:
  void OnAttach() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void SetEditing(bool isEditing);
  void OnAnyPress(const PointerEvent& event);
  void Apply(Key key);
  void Insert(std::string_view typed);
  void Replace(std::size_t from, std::size_t to, std::string_view text);
  std::size_t PreviousOffset() const;
  std::size_t NextOffset() const;
  void ShowText();
  void ShowCaret();

  std::string _text;
  // A byte offset into the text.
  std::size_t _caret = 0;
  float _blinkTime = 0;
  bool _isEditing = false;
  Handle<Label> _label;
  Handle<Object> _placeholder;
  Handle<Graphic> _caretMark;
};

}  // namespace engine::ui
