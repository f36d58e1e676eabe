// A button of the message box, whose text and colour come with the message.
#pragma once

#include "foundation/prelude.h"

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

class GeneralInformationButton : public Component {
 public:
  GeneralInformationButton(ui::Label& buttonText, ui::Image& fillImage, ui::Image& borderImage);

  const std::string& Text() const;
  void SetText(std::string_view text);
  // Of the label.
  engine::Color Color() const;
  // Of the button. The alpha is not used.
  void SetColor(engine::Color color);
  ui::Button& Button() const;

 private:
  Handle<ui::Label> _buttonText;
  Handle<ui::Image> _fillImage;
  Handle<ui::Image> _borderImage;
};

}  // namespace zubo
