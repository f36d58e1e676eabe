// Tells what a power-up does and what it costs, and buys it.
#pragma once

#include "ui_framework/navigation/popup_view.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace zubo {

class PowerUpBase;

class PowerUpPopupView final : public PopupView {
 public:
  static PowerUpPopupView& Build(Object& parent);

  void Open(const PopupParams& params) override;

 private:
  void ShowPrice(const PowerUpBase& powerUp);
  void ShowTrial();
  void OnPowerupUseButtonClick();

  Handle<ui::Label> _powerUpName;
  Handle<ui::Label> _powerUpText;
  Handle<ui::Label> _powerUpPrice;
  Handle<ui::Label> _buyText;
  Handle<ui::Image> _powerUpImage;
  Handle<ui::Image> _currencyIcon;
};

}  // namespace zubo
