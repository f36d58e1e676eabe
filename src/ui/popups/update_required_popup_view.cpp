/*
 * Writes the banana reward into its label and shows the popup, either through the popup queue or
 * by switching its own object on.
 */
#include "ui/popups/update_required_popup_view.h"

#include "engine/ui/label.h"
#include "game_management/client/tol_gm.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {

void UpdateRequiredPopupView::Open(const PopupParams& params) {
  if (const auto* update = params.TryAs<UpdateRequiredPopupParams>()) {
    _bananaAmount->SetText(std::to_string(update->RewardBananaAmount));
  }
  // Params of another type still open the popup, with the label's text unchanged.
  PopupView::Open(params);
}

void UpdateRequiredPopupView::Open(int bananaCount) {
  _bananaAmount->SetText(std::to_string(bananaCount));
  Host().SetActive(true);
}

void UpdateRequiredPopupView::OnUpdateClicked() { TollikGM::TolGm::OpenStorePage(); }

}  // namespace zubo
