#include "app_services/startup/entrance_canvas_manager.h"

#include "app_services/startup/first_session.h"
#include "server_client/game_client.h"

namespace zubo {

void EntranceCanvasManager::OnCreate() {
  GameClient::Authenticated.Subscribe(this, &EntranceCanvasManager::OnAuthenticated);
  MaintenancePopupView = _maintenancePopupView;
  UpdateRequiredPopupView = _updateRequiredPopupView;
  DisconnectPopupView = _disconnectPopupView;
}

// A new player sees the splash until the first stage is ready, and no menu in between.
void EntranceCanvasManager::OnAuthenticated(bool isSuccess) {
  if (isSuccess && FirstSession::IsPending()) Host().KeepAcrossScenes();
}

}  // namespace zubo
