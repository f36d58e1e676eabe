// Says how many crystals are missing, and leads to the store.
#pragma once

#include "ui/popups/not_enough/not_enough_popup_view.h"

namespace engine::ui {
class Label;
}

namespace zubo {

namespace kit {
class PushButton;
}

class NotEnoughCrystalPopupView : public NotEnoughPopupView {
 public:
  static NotEnoughCrystalPopupView& Build(Object& parent);

  void Open(const PopupParams& params) override;

 private:
  void OnBuyButtonClick();

  Handle<ui::Label> _neededText;
  Handle<kit::PushButton> _buyButton;
  bool _isButtonAvailable = false;
};

}  // namespace zubo
