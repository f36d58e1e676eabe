// The campaign's HUD.
#pragma once

#include "ui_framework/navigation/panel_view.h"

namespace zubo {

// TODO(CampaignGamePanelView): the HUD. Until it is in the scene, nothing calls these.
class CampaignGamePanelView : public PanelView {
 public:
  void ShowPowerups() {}
  void HidePowerups() {}
  void TogglePauseButton(bool /*toggle*/) {}
};

}  // namespace zubo
