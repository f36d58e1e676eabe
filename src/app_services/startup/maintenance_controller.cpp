/*
 * Turns the master client's login results into a maintenance mode: UnderMaintenance starts it,
 * Success ends it, and other results leave it as it is. While it lasts, a coroutine drops and
 * reopens the master connection, and the next login result decides whether to go on. The popup
 * goes through the navigation if there is one at that moment, and otherwise through an event.
 */
#include "app_services/startup/maintenance_controller.h"

#include "foundation/coroutine_controller.h"
#include "server_client/client.h"
#include "server_client/master_client.h"
#include "ui_framework/nav.h"

namespace zubo {
namespace {

constexpr float RetrySeconds = 10;

// Before there is any navigation, the entrance screen shows its own popup.
void ShowPopup() {
  if (!Nav::Popup()) return MaintenanceController::EntrancePopupShown.Raise(true);
  Nav::Popup()->Register(
      PopupParams(ContentType::MaintenancePopup, NavigationType::Queue, {}, true));
}

// The popup may still be waiting behind another, which must not be closed in its place.
void HidePopup() {
  if (!Nav::Popup()) return MaintenanceController::EntrancePopupShown.Raise(false);
  Nav::Popup()->Remove(ContentType::MaintenancePopup);
  Nav::Popup()->Close(ContentType::MaintenancePopup);
}

}  // namespace

void MaintenanceController::OnCreate() {
  MasterClient::LoggedIn.Subscribe(this, &MaintenanceController::MasterClientOnLoggedIn);
}

void MaintenanceController::MasterClientOnLoggedIn(OpResult result) {
  if (result == OpResult::UnderMaintenance) StartMaintenanceMode();
  if (result == OpResult::Success) StopMaintenanceMode();
}

void MaintenanceController::StartMaintenanceMode() {
  // A refused retry ends up here again; without this check it would add another popup and another
  // loop.
  if (_isUnderMaintenance) return;
  ShowPopup();
  _log.Warning("Server is under maintenance!");
  _isUnderMaintenance = true;
  _reconnectLoop = CoroutineController::Instance().StartChildCoroutine(KeepLoggingIn());
  MaintenanceStatusChanged.Raise(true);
}

void MaintenanceController::StopMaintenanceMode() {
  if (!_isUnderMaintenance) return;
  HidePopup();
  _log.Warning("Stopping maintenance mode!");
  _isUnderMaintenance = false;
  // The loop has no exit of its own, so this handle is what ends the retries.
  _reconnectLoop.Stop();
  MaintenanceStatusChanged.Raise(false);
}

Routine MaintenanceController::KeepLoggingIn() {
  while (true) {
    // The wait comes first, so the first retry follows ten real seconds after the refusal.
    co_await RealSeconds(RetrySeconds);
    Client::Master()->DisconnectFromServer(true);
    Client::Master()->ConnectToServer();
  }
}

}  // namespace zubo
