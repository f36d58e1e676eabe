/*
 * Connects to the master server, logs in with the device id and token, and then passes control to
 * the game client. A successful reply delivers the token, the game configuration and the address
 * of the game server. When the master server says that a game server is available, the client
 * connects again, which logs in anew if `AutoLogin` is set.
 */
#include "server_client/master_client.h"

#include "game_management/utils/device_utility.h"
#include "models/messages/message_types.h"
#include "models/messages/session_messages.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/reply.h"

namespace zubo {

bool MasterClient::ConnectToServer() {
  if (!BaseClient::ConnectToServer()) return false;
  // Registered once the base class has succeeded, as `NetworkClient()` is used unchecked.
  NetworkClient()->RegisterHandler(ClientMasterOps::Login,
                                   [this](NetworkMessage& message) { OnLoggedIn(message); });
  NetworkClient()->RegisterHandler(ClientMasterOps::GameServerAvailable,
                                   [this](NetworkMessage&) { OnGameServerAvailable(); });
  return true;
}

void MasterClient::OnConnectToServer() {
  BaseClient::OnConnectToServer();
  if (AutoLogin) Login();
  _masterLog.Debug("Client is connected to Master");
}

void MasterClient::Login() {
  _masterLog.Debug("Logging in to master server");
  Send(ClientMasterOps::Login,
       LoginRequest{TollikUtils::DeviceUtility::GetDeviceUniqueId(), Client::Token()});
}

void MasterClient::OnLoggedIn(NetworkMessage& message) {
  auto reply = ReadReply<LoginResponse>(message);
  auto config = reply.Response ? reply.Response->GameConfig() : std::nullopt;
  // A reply without a usable configuration counts as a failure, so `*config` below is never empty.
  reply.FailUnless(config.has_value());
  if (reply.Result == OpResult::Success) {
    // Token and configuration are stored before the game client starts to connect, so it finds
    // them in place.
    Client::SetToken(reply.Response->Token);
    Client::SetGameConfig(std::move(*config));
    DisconnectFromServer(true);
    Client::Game()->ConnectToServer(reply.Response->ConnectionInfo);
  } else {
    _masterLog.Error(fmt::format("Login Error: {}", reply.Result));
  }
  LoggedIn.Raise(reply.Result);
}

void MasterClient::OnGameServerAvailable() { ReConnect(true); }

}  // namespace zubo
