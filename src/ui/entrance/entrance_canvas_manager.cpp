#include "ui/entrance/entrance_canvas_manager.h"

#include "app_services/startup/client_environment_controller.h"
#include "app_services/startup/first_session.h"
#include "app_services/startup/maintenance_controller.h"
#include "server_client/game_client.h"
#include "service_kit/ads/tol_ad.h"
#include "service_kit/templates/ad/consent_overlay.h"
#include "ui/popups/disconnect_popup_view.h"
#include "ui/popups/maintenance_popup_view.h"

namespace zubo {

void EntranceCanvasManager::OnCreate() {
  GameClient::Authenticated.Subscribe(this, &EntranceCanvasManager::OnAuthenticated);
  MaintenancePopupView = _maintenancePopupView;
  UpdateRequiredPopupView = _updateRequiredPopupView;
  DisconnectPopupView = _disconnectPopupView;
  ConsentOverlay = _consentOverlay;
  TollikAds::TolAd::ConsentTriggered.Subscribe(this, &EntranceCanvasManager::OnConsentTriggered);
  ClientEnvironmentController::ServerTroubleChanged.Subscribe(
      this, &EntranceCanvasManager::OnServerTroubleChanged);
  MaintenanceController::EntrancePopupShown.Subscribe(
      this, &EntranceCanvasManager::OnMaintenancePopupShown);
}

// One of the two shows at a time, while discovery keeps failing.
void EntranceCanvasManager::OnServerTroubleChanged(ServerTrouble trouble) {
  if (trouble == ServerTrouble::None) {
    _disconnectPopupView->Hide();
    _maintenancePopupView->CloseNow();
  } else if (trouble == ServerTrouble::NoNetwork) {
    _maintenancePopupView->CloseNow();
    _disconnectPopupView->Show();
  } else {
    _disconnectPopupView->Hide();
    _maintenancePopupView->OpenPopup();
  }
}

void EntranceCanvasManager::OnMaintenancePopupShown(bool isShown) {
  isShown ? _maintenancePopupView->OpenPopup() : _maintenancePopupView->CloseNow();
}

bool EntranceCanvasManager::IsConsentActive() {
  return ConsentOverlay && ConsentOverlay->Host().IsActive();
}

// The overlay takes the answer and says when it has gone.
void EntranceCanvasManager::OnConsentTriggered() {
  if (_consentOverlay) _consentOverlay->Host().SetActive(true);
}

// A new player sees the splash until the first stage is ready, and no menu in between.
void EntranceCanvasManager::OnAuthenticated(bool isSuccess) {
  if (isSuccess && FirstSession::IsPending()) Host().KeepAcrossScenes();
}

}  // namespace zubo
