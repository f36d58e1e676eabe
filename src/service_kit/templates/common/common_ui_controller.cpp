/*
 * Turns two game-management events into screens. An update request registers a popup straight
 * away, while a tracking request opens its pre-prompt only when no overlay is active, and
 * otherwise waits for the next overlay to close. The request's flags are kept in static fields
 * over that wait.
 */
#include "service_kit/templates/common/common_ui_controller.h"

#include "game_management/client/tol_gm_idfa_controller.h"
#include "game_management/tol_gm_controller.h"
#include "service_kit/navigation/nav.h"
#include "service_kit/templates/common/idfa_authorization_overlay.h"
#include "service_kit/templates/common/update_required_popup.h"

namespace Game::TollikTemplates::UI::Common::Scripts::Controllers {

using TollikNavigation::Nav;

// A second call attaches nothing more.
void CommonUiController::Initialize() {
  TollikGM::TolGmControllerBase::UpdateRequired.Unsubscribe(&OnUpdateRequired);
  TollikGM::TolGmIDFAController::IDFACustomUiAuthorizationInitiated.Unsubscribe(
      &OnIDFACustomUiAuthorizationInitiated);
  TollikGM::TolGmControllerBase::UpdateRequired.Subscribe(&OnUpdateRequired);
  TollikGM::TolGmIDFAController::IDFACustomUiAuthorizationInitiated.Subscribe(
      &OnIDFACustomUiAuthorizationInitiated);
}

void CommonUiController::OnIDFACustomUiAuthorizationInitiated(bool openedAtStart, bool isInitial) {
  // Stored because the prompt may open later, from `OverlayOnClosed`, which isn't given them. A
  // newer request overwrites them.
  _openedAtStart = openedAtStart;
  _isInitial = isInitial;
  TollikNavigation::OverlayManager* overlays = Nav::Overlay();
  if (!overlays) return;
  if (!overlays->ActiveView()) return OpenPrePrompt();
  // Two requests during the same overlay still leave one handler, and so one prompt.
  overlays->Closed.Unsubscribe(&OverlayOnClosed);
  overlays->Closed.Subscribe(&OverlayOnClosed);
}

void CommonUiController::OverlayOnClosed(const std::string& /*contentType*/) {
  if (TollikNavigation::OverlayManager* overlays = Nav::Overlay()) {
    // Works for one closing only: left attached, it would open the prompt again when the prompt
    // itself closes.
    overlays->Closed.Unsubscribe(&OverlayOnClosed);
  }
  OpenPrePrompt();
}

void CommonUiController::OpenPrePrompt() {
  if (TollikNavigation::OverlayManager* overlays = Nav::Overlay()) {
    // The last three arguments keep the close button in force, show the background image and turn
    // the animation on.
    overlays->Open(std::make_shared<Models::IDFAAuthorizationOverlayParams>(
        _openedAtStart, _isInitial, Views::IDFAAuthorizationOverlay::ContentType, false, true,
        true));
  }
}

void CommonUiController::OnUpdateRequired() {
  if (TollikNavigation::PopupManager* popups = Nav::Popup()) {
    popups->Register(Views::UpdateRequiredPopup::ContentType,
                     TollikNavigation::NavigationType::Stack);
  }
}

}  // namespace Game::TollikTemplates::UI::Common::Scripts::Controllers
