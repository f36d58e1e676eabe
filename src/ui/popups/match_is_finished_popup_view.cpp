/*
 * Close resets the game type and starts the panel change first, and only then lets the base class
 * close the popup.
 */
#include "ui/popups/match_is_finished_popup_view.h"

#include "race/zubo.h"
#include "ui_framework/nav.h"

namespace zubo {

void MatchIsFinishedPopupView::OnOkayButtonClicked() { Nav::Popup()->Close(); }

void MatchIsFinishedPopupView::Close() {
  ZuBo::Instance()->ChangeGameType(GameType::None);
  Nav::Panel()->ChangePanel(ContentType::MainMenuPanel, PanelTransitionType::Crossfade);
  PopupView::Close();
}

}  // namespace zubo
