/*
 * Chooses between two texts before the base class opens the popup: one names the stars needed, the
 * other is a fixed term.
 */
#include "ui/popups/not_enough/not_enough_stars_popup_view.h"

#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {

void NotEnoughStarsPopupView::Open(const PopupParams& params) {
  const int neededStars = params.As<NotEnoughStarsParams>().NeededAmount;
  // With 20 levels to an episode, level 40 is at an end (40 % 20 = 0) and 45 is not; level 0
  // passes as well.
  const bool isAtEndOfEpisode =
      Client::AccountInfo.MaxAchievedLevel() % CampaignLevelController::LevelCountInOneEpisode == 0;
  if (neededStars > 0 && isAtEndOfEpisode) {
    LocalizationParameters& parameters = *ZuBo::Instance()->LocalizationParameters;
    parameters.Set("NeededStarCount", neededStars);
    _description->SetMarkup(
        Localization::Translate("NotEnoughPopups/Stars/Description", parameters));
  } else {
    _description->SetTerm("GeneralInformations/Campaign/NextEpisodeReq_Stages");
  }
  PopupView::Open(params);
}

}  // namespace zubo
