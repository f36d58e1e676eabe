// Says what it takes to open the next episode.
#pragma once

#include "ui/popups/not_enough/not_enough_popup_view.h"

namespace engine::ui {
class Label;
}

namespace zubo {

class NotEnoughStarsPopupView : public NotEnoughPopupView {
 public:
  static NotEnoughStarsPopupView& Build(Object& parent);

  void Open(const PopupParams& params) override;

 private:
  Handle<ui::Label> _description;
};

}  // namespace zubo
