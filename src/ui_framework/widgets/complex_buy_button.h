// A buy button whose graphics are all tones of one colour.
#pragma once

#include "ui_framework/widgets/complex_button_behaviour.h"

namespace zubo {

class ComplexBuyButton final : public ComplexButtonBehaviour {
 public:
  Color MainColor;
  // All five are required.
  Handle<ui::Graphic> BuyButtonUpperBorder;
  Handle<ui::Graphic> BuyButtonImage;
  Handle<ui::Graphic> BuyButtonMiddleBorder;
  Handle<ui::Graphic> BuyButtonFill;
  Handle<ui::Graphic> BuyButtonText;

  void ChangeColor(Color newColor);

 private:
  void OnEnable() override;
  void ChangeColorToneOfUiElements();
};

}  // namespace zubo
