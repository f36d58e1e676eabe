/*
 * Decides when the disconnect overlay is up. Losing the network or the connection leads to
 * ShowOverlay, while authentication or the start of maintenance leads to HideOverlay. Both go
 * through IsDisconnectOverlayShown, so the view gets one Show and one Hide for each outage however
 * many events report it.
 */
#include "ui/overlays/disconnect_overlay_manager.h"

#include "app_services/startup/maintenance_controller.h"
#include "engine/device/device.h"
#include "server_client/client.h"
#include "server_client/disconnect_handler.h"
#include "server_client/game_client.h"
#include "ui/overlays/disconnect_overlay_view.h"
#include "ui_framework/nav.h"
#include "ui_framework/navigation/disconnect_notice.h"

namespace zubo {

void DisconnectOverlayManager::OnCreate() {
  using Self = DisconnectOverlayManager;
  Instance = this;
  DisconnectNotice::Follow(
      [overlay = Handle(this)] { return overlay && overlay->IsDisconnectContainerActive(); });
  Client::Game()->ConnectionStatusChanged.Subscribe(this, &Self::OnConnectionStatusChanged);
  MaintenanceController::MaintenanceStatusChanged.Subscribe(this,
                                                            &Self::OnMaintenanceStatusChanged);
  DisconnectHandler::NetworkStatusChanged.Subscribe(this, &Self::OnNetworkStatusChanged);
  GameClient::Authenticated.Subscribe(this, [this](bool isSuccess) {
    if (isSuccess) HideOverlay();
  });
  Nav::BlockBackKeyWhile(this, [this] { return IsUnderMaintenance || IsDisconnectOverlayShown; });

  // The subscription reports later changes, so the present state is passed in by hand.
  OnNetworkStatusChanged(Device::Reachability());
  // The connection may have been lost behind the splash.
  if (Client::Game()->HasConnectionError()) ShowOverlay();
}

bool DisconnectOverlayManager::IsDisconnectContainerActive() const {
  return _disconnectOverlay->IsDisconnectContainerActive();
}

void DisconnectOverlayManager::OnNetworkStatusChanged(NetworkReachability reachability) {
  // A network that returns does not take the overlay down; that waits for a successful
  // authentication.
  if (reachability != NetworkReachability::NotReachable) return;
  Log::Info("OnNetworkStatusChanged: {0}", reachability);
  ShowOverlay();
}

void DisconnectOverlayManager::OnConnectionStatusChanged(ConnectionStatus status) {
  if (status != ConnectionStatus::Disconnecting || IsUnderMaintenance) return;
  Log::Info("OnConnectionStatusChanged: {0}", status);
  ShowOverlay();
}

void DisconnectOverlayManager::OnMaintenanceStatusChanged(bool isUnderMaintenance) {
  IsUnderMaintenance = isUnderMaintenance;
  // The end of maintenance does not bring the overlay back by itself.
  if (isUnderMaintenance) HideOverlay();
}

void DisconnectOverlayManager::ShowOverlay() {
  // A second Show would put the small picture back in place of a notice already open.
  if (IsDisconnectOverlayShown || Client::Game()->IsUserWaitingForForceDisconnect()) return;
  IsDisconnectOverlayShown = true;
  _disconnectOverlay->Show();
}

void DisconnectOverlayManager::HideOverlay() {
  if (std::exchange(IsDisconnectOverlayShown, false)) _disconnectOverlay->Hide();
}

}  // namespace zubo
