/*
 * Carries a soft restart from the main menu through a disconnect to a new login. The steps form a
 * chain of one-shot subscriptions: each handler removes itself and starts the next step, from the
 * panel opening to the disconnect to the authentication. The overlay goes up before anything is
 * wiped and comes down in the last step, and `_isRestarting` stays set all that time.
 */
#include "app_services/social/facebook_controller.h"
#include "app_services/social/game_services_controller.h"
#include "app_services/startup/client_environment_controller.h"
#include "engine/storage/preferences.h"
#include "progression/account_conversion_controller.h"
#include "progression/avatar_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/master_client.h"
#include "ui_framework/nav.h"
#include "ui_framework/navigation/loading_overlay.h"

namespace zubo {

void AccountConversionController::RestartGame() {
  if (_isRestarting) {
    _log.Info("A restart is already under way", "RestartGame");
    return;
  }
  _isRestarting = true;
  ++_restartCount;
  // The restart's own disconnect is no lost reply, and what was chosen no longer matters.
  StopAwaitingChoiceReply();
  // When the main menu is already active, the chain goes on at once instead of waiting for a panel
  // to open.
  PanelManager& panels = *Nav::Panel();
  if (panels.ActiveType() == ContentType::MainMenuPanel) return RestartFromMainMenu();
  // Subscribed before the change, so an opening raised within `ChangePanel` is heard too.
  panels.Opened.Subscribe(this, &AccountConversionController::OnPanelOpened);
  panels.ChangePanel(ContentType::MainMenuPanel, PanelTransitionType::None);
}

void AccountConversionController::OnPanelOpened(ContentType /*panel*/) {
  // Without this, each panel the player opens later would start the wipe and the disconnect again.
  Nav::Panel()->Opened.Unsubscribe(this, &AccountConversionController::OnPanelOpened);
  RestartFromMainMenu();
}

void AccountConversionController::RestartFromMainMenu() {
  _log.Info("Restarting the game");
  PopupManager& popups = *Nav::Popup();
  // The queue is emptied first, so nothing is left waiting behind the popup that closes next.
  popups.EmptyQueue();
  if (popups.ActiveView()) popups.Close();
  Overlay().Open();

  // The token in memory still serves the next login. The version is the program's, not a setting,
  // and the authentication reports it.
  Preferences::DeleteAll();
  if (const auto environment = ClientEnvironmentController::Instance) {
    Preferences::SetFloat(GameClient::ClientVersionKey, environment->ClientVersion);
  }
  if (const auto avatars = ZuBo::Instance()->AvatarController) {
    // Clearing removes the folder as well as the pictures, so it has to be created again here.
    avatars->ClearAvatars();
    avatars->CreateAvatarDirectory();
  }

  GameClient& game = *Client::Game();
  // Without a transport the disconnect would report nothing, and the restart wait for good.
  if (!game.NetworkClient()) return OnConnectionStatusChanged(ConnectionStatus::Disconnected);
  // Subscribed before the disconnect, so a status reported from within the call is not missed.
  game.ConnectionStatusChanged.Subscribe(this,
                                         &AccountConversionController::OnConnectionStatusChanged);
  game.DisconnectFromServer(true);
}

void AccountConversionController::OnConnectionStatusChanged(ConnectionStatus status) {
  // Other statuses may pass on the way; the handler stays subscribed until the disconnect itself.
  if (status != ConnectionStatus::Disconnected) return;
  Client::Game()->ConnectionStatusChanged.Unsubscribe(
      this, &AccountConversionController::OnConnectionStatusChanged);
  const ClientEnvironmentController& environment = *ClientEnvironmentController::Instance;
  Client::Master()->ConnectToServer(
      ConnectionInfo{.Address = environment.MasterServerIp, .Port = environment.MasterServerPort});
  GameClient::Authenticated.Subscribe(this, &AccountConversionController::OnAuthenticated);
}

void AccountConversionController::OnAuthenticated(bool isSuccess) {
  // The game client tries again by itself.
  if (!isSuccess) return;
  // Dropped only on success. A later login, such as one after a lost connection, must not end a
  // restart that is already over.
  GameClient::Authenticated.Unsubscribe(this, &AccountConversionController::OnAuthenticated);
  _log.Info(fmt::format("LastConvertedAccountType: {}", _lastConvertedAccountType),
            "OnAuthenticated");
  const auto facebook = ZuBo::Instance()->FacebookController;
  const auto gameServices = ZuBo::Instance()->GameServicesController;
  // Tells the outcome of a switch to an existing account, then signs in to the other service if
  // the new profile is linked to it as well. A plain restart has `Guest` here and does neither.
  if (_lastConvertedAccountType == AccountType::GameService) {
    OpenResultPopup(AccountType::GameService, true);
    if (facebook && !Client::PlayerProfile.PlatformUserId.empty()) {
      facebook->Initialize();
      _log.Info("Facebook Authenticate called!", "OnAuthenticated.");
    }
  } else if (_lastConvertedAccountType == AccountType::Facebook) {
    if (facebook) {
      facebook->FinalizeFacebookLogin();
    } else {
      OpenResultPopup(AccountType::Facebook, true);
    }
    if (gameServices && !Client::PlayerProfile.GameServiceUserId.empty()) {
      gameServices->Authenticate();
      _log.Info("Game Service Authenticate called!", "OnAuthenticated.");
    }
  }
  // The state is reset before the event below, so a listener that calls `RestartGame` is not
  // turned away as a second call.
  _lastConvertedAccountType = AccountType::Guest;
  _opensOverlayAfterChoice = false;
  _isRestarting = false;
  Overlay().Close();
  if (const auto avatars = ZuBo::Instance()->AvatarController)
    avatars->CacheAvatar(Client::PlayerProfile);
  GameRestartedAfterAuthentication.Raise();
}

}  // namespace zubo
