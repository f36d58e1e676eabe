// Tells the player that no episode follows the last one.
#pragma once

#include "ui_framework/nav.h"

namespace zubo {

class EpisodesFinishedPopupView : public PopupView {
 public:
  static EpisodesFinishedPopupView& Build(Object& parent);

  void OnOkayClicked() { Nav::Popup()->Close(); }
};

}  // namespace zubo
