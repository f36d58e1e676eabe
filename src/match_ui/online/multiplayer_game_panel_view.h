// The HUD of an online race.
#pragma once

#include "ui_framework/navigation/panel_view.h"

namespace zubo {

// TODO(MultiplayerGamePanelView): the HUD.
class MultiplayerGamePanelView : public PanelView {
 public:
  // With the anchor of the spell timers.
  static inline Event<Object&> GamePanelOpened;
};

}  // namespace zubo
