/*
 * Carries the game server's session from connecting to an authenticated account. Each new
 * connection sends the token at once, and `OnAuthenticate` then either stores the account and
 * clock through `Client`, retries through `ReConnect`, or starts over at the master server through
 * `LoginAgain`. The remaining handlers react to what the server pushes: a new configuration, a
 * forced login, a disconnect or a kick.
 */
#include "server_client/game_client.h"

#include "engine/device/device.h"
#include "engine/storage/preferences.h"
#include "models/messages/message_types.h"
#include "models/messages/session_messages.h"
#include "server_client/client.h"
#include "server_client/master_client.h"
#include "server_client/reply.h"

namespace zubo {

PlayerProfile& GameClient::PlayerProfile() const { return Client::CachedProfile(); }

SocialInfo& GameClient::SocialInfo() const { return Client::CachedSocial(); }

AccountInfo& GameClient::AccountInfo() const { return Client::CachedAccount(); }

bool GameClient::ConnectToServer() {
  if (!BaseClient::ConnectToServer()) return false;
  RegisterGameOperations();
  return true;
}

void GameClient::ConnectToServer(const ConnectionInfo& connectionInfo) {
  Client::GameServerInfo = connectionInfo;
  BaseClient::ConnectToServer(connectionInfo);
}

void GameClient::ReConnect(bool disconnectFirst) {
  _log.Debug(fmt::format("Re-connecting to the server...Retry Count: {}", _retryCount),
             "ReConnect");
  // Starting from 0, failures count 1, 2, 3: the game server, the master, the game server again.
  // An internet error leaves the count as it is, so the same route is repeated until the network
  // is back; a count of 0 here means just that, and stays with the game server.
  if (!HasInternetError()) ++_retryCount;
  if (_retryCount == 0 || _retryCount % 2 == 1) {
    BaseClient::ReConnect(disconnectFirst);
    return;
  }
  _log.Debug("Connecting to master!", "ReConnect");
  Client::Master()->ConnectToServer();
}

void GameClient::OnConnectToServer() {
  BaseClient::OnConnectToServer();
  _log.Debug("Client is connected to Game Server");
  // Reset on connecting, not on authenticating, so a retry after a refused authentication counts
  // from 1 and goes to the same game server.
  _retryCount = 0;
  Authenticate();
}

void GameClient::Authenticate() {
  _log.Debug("Game server authentication");
  Send(ClientGameOps::Authentication,
       AuthenticationRequest{Client::Token(), Preferences::GetFloat(ClientVersionKey),
                             PlatformType::Android});
}

void GameClient::OnAuthenticate(NetworkMessage& message) {
  auto reply = ReadMessage<OperationResponse<AuthenticationResponse>>(message);
  // A success without a body counts as unreadable too, because the success branch below
  // dereferences `Response`.
  const bool isUnreadable = !reply || (reply->Result == OpResult::Success && !reply->Response);
  _log.Info(
      fmt::format("Game server authentication: {}", isUnreadable ? OpResult::Fail : reply->Result));
  if (isUnreadable) {
    // This is no verdict on the token, so the player's settings stay.
    Authenticated.Raise(false);
    AuthenticationRefused.Raise(OpResult::Fail);
    ReConnect(true);
    return;
  }
  if (reply->Result == OpResult::Success) {
    // These names bind by position, and `SetAccount` takes the account before the social data, so
    // keep both orders in mind when changing either.
    auto& [profile, social, account, serverTime] = *reply->Response;
    Client::SetAccount(std::move(profile), std::move(account), std::move(social));
    Client::SetServerTime(serverTime);
    // Raised after the account and the clock are stored, so subscribers see the new values;
    // waiting messages go out last.
    Authenticated.Raise(true);
    ResendUndeliveredMessages();
  } else if (reply->Result == OpResult::AccountAlreadyInMemory) {
    _log.Warning("Account is ALREADY in memory. Try again.");
    // `Authenticated` is not raised in this case, so its subscribers hear nothing until a later
    // attempt ends.
    AuthenticationRefused.Raise(reply->Result);
    ReConnect(true);
  } else if (reply->Result != OpResult::NoUserFound) {
    // Only a token that the server does not know is a verdict on it. A failure of the server's
    // own, such as its database, would otherwise cost the player their account, and retrying at
    // once would only meet it again: so the settings stay, and the retry waits its turn.
    _log.Error(fmt::format("The game server could not authenticate: {}", reply->Result));
    Authenticated.Raise(false);
    AuthenticationRefused.Raise(reply->Result);
    ReConnect(true);
  } else {
    _log.Error("AUTHENTICATION FAILED!");
    Authenticated.Raise(false);
    // Reached for `NoUserFound` alone. It clears every preference, not just those of the login.
    Preferences::DeleteAll();
    LoginAgain();
  }
}

void GameClient::LoginAgain() {
  // Subscribed before disconnecting, so that a status raised within that call is not missed.
  ConnectionStatusChanged.Subscribe(this, &GameClient::OnConnectionStatusChanged);
  DisconnectFromServer(true);
}

void GameClient::OnConnectionStatusChanged(zubo::ConnectionStatus status) {
  if (status != ConnectionStatus::Disconnected) return;
  // Makes the handler work once; otherwise each later disconnect would also start a login at the
  // master server.
  ConnectionStatusChanged.Unsubscribe(this, &GameClient::OnConnectionStatusChanged);
  Client::Master()->ConnectToServer();
}

void GameClient::OnGameConfigUpdated(NetworkMessage& message) {
  auto event = ReadMessage<GameConfigUpdatedEvent>(message);
  if (!event) return;
  Client::SetGameConfig(std::move(event->GameConfig));
  _log.Info("Game config is updated!");
}

void GameClient::OnLobbyEvent(NetworkMessage&) { _log.Info("OnLobbyEvent received"); }

void GameClient::OnForcedToRelogin(NetworkMessage& message) {
  const auto mustRestart = ReadMessage<BoolEvent>(message);
  if (!mustRestart) return;
  _log.Info("Client is FORCED to Login Again!");
  // With true, only the event is raised and the connection stays as it is, so acting on it is up
  // to the subscribers.
  if (mustRestart->Value) {
    ForcedToReLoginAndRestart.Raise();
  } else {
    LoginAgain();
  }
}

void GameClient::OnForceDisconnect(NetworkMessage&) {
  _log.Info("Forced to disconnect!!!");
  DisconnectFromServer(true);
}

void GameClient::OnKicked(NetworkMessage&) {
  _log.Debug("OnKicked");
  Device::Quit();
}

}  // namespace zubo
