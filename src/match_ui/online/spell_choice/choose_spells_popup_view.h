// Gives the player a few seconds before an online race to take two spells along.
#pragma once

#include "ui_framework/navigation/popup_view.h"

namespace zubo {

// TODO(ChooseSpellsPopupView): the popup.
class ChooseSpellsPopupView final : public PopupView {
 public:
  // With the end of the choosing time; the least date when that is not known.
  static inline Event<DateTime> ChooseSpellsPopupClosed;
};

}  // namespace zubo
