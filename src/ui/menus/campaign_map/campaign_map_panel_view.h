// The campaign's map: a strip of tiles, two for each episode, with a stone for each stage.
#pragma once

#include "ui_framework/navigation/panel_view.h"

namespace zubo {

class CampaignStageSelectManager;

class CampaignMapPanelView final : public PanelView {
 public:
  static CampaignMapPanelView& Build(Object& parent);

  void Open(const PanelParams& params) override;

  Handle<zubo::CampaignStageSelectManager> CampaignStageSelectManager;

 private:
  void OnMenuButtonClicked();
};

}  // namespace zubo
