#include "app_services/startup/entrance_canvas_manager.h"

#include "app_services/startup/first_session.h"
#include "server_client/game_client.h"
#include "service_kit/ads/tol_ad.h"
#include "service_kit/templates/ad/consent_overlay.h"

namespace zubo {

void EntranceCanvasManager::OnCreate() {
  GameClient::Authenticated.Subscribe(this, &EntranceCanvasManager::OnAuthenticated);
  MaintenancePopupView = _maintenancePopupView;
  UpdateRequiredPopupView = _updateRequiredPopupView;
  DisconnectPopupView = _disconnectPopupView;
  ConsentOverlay = _consentOverlay;
  TollikAds::TolAd::ConsentTriggered.Subscribe(this, &EntranceCanvasManager::OnConsentTriggered);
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
