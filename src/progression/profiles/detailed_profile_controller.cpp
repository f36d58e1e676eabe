/*
 * Fetches or builds one player's detailed profile and shows it in a popup.
 * `_currentlyWaitingResponse` is the lock: it is taken by a request and held until the popup
 * closes or the request fails, and further requests are dropped meanwhile. `_isAwaitingReply`
 * covers the shorter span in which the server's answer is due, and the two event subscriptions
 * last exactly as long.
 */
#include "progression/profiles/detailed_profile_controller.h"

#include "models/account/detailed_player_profile.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "ui_framework/nav.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {

void DetailedProfileController::RequestProfileDetailsToShowById(
    int64_t userId, std::function<void(bool)> profileCloseCallback, bool closeCurrentPopup) {
  if (_currentlyWaitingResponse) return;
  // The caller's callback runs before the lock is released, so a new profile requested from inside
  // it is ignored. It runs only through the popup, and so not when a request fails before one is
  // shown.
  _closeCallBack =
      Bind(this, [this, callerCallback = std::move(profileCloseCallback)](bool isSuccess) {
        if (callerCallback) callerCallback(isSuccess);
        ResponseRecieved(isSuccess);
      });
  _willCloseCurrentPopup = closeCurrentPopup;
  _currentlyWaitingResponse = true;
  // The player's own profile needs no reply, so neither the subscriptions nor `_isAwaitingReply`
  // come into play.
  if (userId == Client::PlayerProfile.UserId) {
    return ShowProfile(DetailedPlayerProfile(Client::AccountInfo, Client::PlayerProfile));
  }
  GameClient& game = *Client::Game();
  // Queued for the next authentication, the request would open the profile long after the tap,
  // over whatever the player does then.
  if (game.HasConnectionError()) {
    _log.Info("Not connected: the profile is not asked for", "RequestProfileDetailsToShowById");
    _currentlyWaitingResponse = false;
    return;
  }
  // The flag and both handlers are in place before the request goes out, so that neither a quick
  // reply nor a dropped connection is missed.
  _isAwaitingReply = true;
  GameClient::DetailedPlayerProfileReceived.Subscribe(
      this, &DetailedProfileController::OnDetailedPlayerProfileReceived);
  game.ConnectionStatusChanged.Subscribe(this,
                                         &DetailedProfileController::OnConnectionStatusChanged);
  game.GetDetailedPlayerProfile(userId);
}

void DetailedProfileController::ResponseRecieved(bool /*isSuccess*/) {
  _currentlyWaitingResponse = false;
}

void DetailedProfileController::OnDetailedPlayerProfileReceived(
    OpResult result, const DetailedPlayerProfile* profile) {
  // Done first, so that success and refusal both end the subscriptions. Only a refusal frees the
  // controller here; a shown profile keeps it busy until its popup closes.
  StopWaiting();
  if (result != OpResult::Success || !profile) {
    _log.Warning(fmt::format("The profile was refused: {}", result),
                 "OnDetailedPlayerProfileReceived");
    _currentlyWaitingResponse = false;
    return;
  }
  ShowProfile(*profile);
}

// A reply in flight when the link drops is lost, so the controller is free again.
void DetailedProfileController::OnConnectionStatusChanged(ConnectionStatus status) {
  if (status != ConnectionStatus::Disconnected || !_isAwaitingReply) return;
  _log.Info("The connection dropped before the profile came", "OnConnectionStatusChanged");
  StopWaiting();
  _currentlyWaitingResponse = false;
}

void DetailedProfileController::StopWaiting() {
  _isAwaitingReply = false;
  GameClient::DetailedPlayerProfileReceived.Unsubscribe(
      this, &DetailedProfileController::OnDetailedPlayerProfileReceived);
  Client::Game()->ConnectionStatusChanged.Unsubscribe(
      this, &DetailedProfileController::OnConnectionStatusChanged);
}

void DetailedProfileController::ShowProfile(DetailedPlayerProfile profile) {
  PopupManager& popups = *Nav::Popup();
  ProfilePopupParams params(std::move(profile), NavigationType::Queue);
  params.CloseCallback = _closeCallBack;
  popups.Register(std::move(params));
  if (popups.ActivePopupView() && _willCloseCurrentPopup) popups.Close();
}

}  // namespace zubo
