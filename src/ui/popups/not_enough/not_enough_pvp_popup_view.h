// Says how many badges are missing.
#pragma once

#include "ui/popups/not_enough/not_enough_popup_view.h"

namespace engine::ui {
class Label;
}

namespace zubo {

class NotEnoughPvpPopupView : public NotEnoughPopupView {
 public:
  static NotEnoughPvpPopupView& Build(Object& parent);

  void Open(const PopupParams& params) override;

 private:
  Handle<ui::Label> _neededAmountText;
};

}  // namespace zubo
