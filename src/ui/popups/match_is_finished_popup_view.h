// Tells a player who comes back to an online race that it is over. Closing it leaves for the menu.
#pragma once

#include "ui_framework/navigation/popup_view.h"

namespace zubo {

class MatchIsFinishedPopupView : public PopupView {
 public:
  static MatchIsFinishedPopupView& Build(Object& parent);

  void OnOkayButtonClicked();
  void Close() override;
};

}  // namespace zubo
