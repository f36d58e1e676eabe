/*
 * Tints five graphics from `MainColor`, each time the button is enabled and whenever ChangeColor
 * replaces it.
 */
#include "ui_framework/widgets/complex_buy_button.h"

namespace zubo {
namespace {

constexpr float FillTone = 0.6f;
constexpr float MiddleBorderTone = 0.35f;

}  // namespace

void ComplexBuyButton::OnEnable() {
  ComplexButtonBehaviour::OnEnable();
  ChangeColorToneOfUiElements();
}

void ComplexBuyButton::ChangeColor(Color newColor) {
  MainColor = newColor;
  ChangeColorToneOfUiElements();
}

void ComplexBuyButton::ChangeColorToneOfUiElements() {
  BuyButtonText->SetTint(MainColor);
  BuyButtonUpperBorder->SetTint(MainColor);
  BuyButtonImage->SetTint(MainColor);
  // The darker tones keep the main colour's alpha. A channel of 0.5 becomes 0.3 here and 0.175 on
  // the middle border.
  BuyButtonFill->SetTint((MainColor * FillTone).WithAlpha(MainColor.A));
  BuyButtonMiddleBorder->SetTint((MainColor * MiddleBorderTone).WithAlpha(MainColor.A));
}

}  // namespace zubo
