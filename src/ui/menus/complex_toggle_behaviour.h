// A toggle that looks like a key, raised or pushed in, painted in the tones of one colour.
#pragma once

#include "foundation/prelude.h"

namespace engine::ui {
class Image;
class Label;
class Toggle;
}  // namespace engine::ui

namespace zubo {

class ComplexToggleBehaviour : public Component {
 public:
  static ComplexToggleBehaviour& Build(Object& parent, std::string_view name, Vec2 size);

  void ChangeColor(Color newColor);
  void OnToggleValueChanged(bool isSelected);
  void MakeToggleSelected();
  void MakeToggleIdle();
  void ChangeColorToneOfUiElements();

  Handle<ui::Toggle> Toggle;
  // What lies on the key and sinks with it. Add further pictures and texts here.
  Handle<Object> UiElements;
  Handle<ui::Label> UpperText;

 private:
  struct Look {
    Handle<Object> Root;
    Handle<ui::Image> MiddleBorder;
    Handle<ui::Image> UpperBorder;
    Handle<ui::Image> Fill;
  };

  static Look AddLook(Object& parent, std::string_view name, bool isPressed);
  void OnEnable() override { ChangeColorToneOfUiElements(); }
  void ShowPressed(bool isPressed);

  Color _mainColor{1, 1, 1, 1};
  Look _idle;
  Look _pressed;
  Handle<ui::Image> _pressedGlow;
};

}  // namespace zubo
