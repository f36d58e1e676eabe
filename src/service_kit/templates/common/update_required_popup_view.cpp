/*
 * Answers the popup's button by opening the store page; the popup itself stays open.
 */
#include "game_management/client/tol_gm.h"
#include "service_kit/templates/common/update_required_popup.h"

namespace Game::TollikTemplates::UI::Common::Scripts::Views {

void UpdateRequiredPopup::OnOkButtonClicked() { TollikGM::TolGm::OpenStorePage(); }

}  // namespace Game::TollikTemplates::UI::Common::Scripts::Views
