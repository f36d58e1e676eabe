#include "ui/menus/campaign_map/campaign_map_panel_view.h"

#include "race/zubo.h"
#include "ui/kit/kit.h"
#include "ui/menus/campaign_map/campaign_stage_select_manager.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/panel_params.h"

namespace zubo {

void CampaignMapPanelView::Open(const PanelParams& params) {
  const auto* const request = params.TryAs<CampaignMapPanelParams>();
  PanelView::Open(params);
  // The map covers the screen before, whose pages then go as its own are read.
  kit::LetUndrawnPagesGo();
  CampaignStageSelectManager->InitMap(request && request->GoToNextStage);
}

void CampaignMapPanelView::OnMenuButtonClicked() {
  ZuBo::Instance()->ChangeGameType(GameType::None);
  Nav::Panel()->ChangePanel(ContentType::MainMenuPanel, PanelTransitionType::Crossfade);
}

}  // namespace zubo
