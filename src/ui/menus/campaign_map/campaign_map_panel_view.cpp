#include "ui/menus/campaign_map/campaign_map_panel_view.h"

#include "race/zubo.h"
#include "ui/menus/campaign_map/campaign_stage_select_manager.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/panel_params.h"

namespace zubo {

void CampaignMapPanelView::Open(const PanelParams& params) {
  const auto* const request = params.TryAs<CampaignMapPanelParams>();
  PanelView::Open(params);
  CampaignStageSelectManager->InitMap(request && request->GoToNextStage);
}

void CampaignMapPanelView::OnMenuButtonClicked() {
  ZuBo::Instance()->ChangeGameType(GameType::None);
  Nav::Panel()->ChangePanel(ContentType::MainMenuPanel, PanelTransitionType::Crossfade);
}

}  // namespace zubo
