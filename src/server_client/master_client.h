// Logs the device in at the master server, and hands the game client the game server to use.
#pragma once

#include "models/enums/op_result.h"
#include "server_client/base_client.h"

namespace zubo {

class MasterClient : public BaseClient {
 public:
  // For every reply. After a failure the connection stays open and nothing is retried.
  static inline Event<OpResult> LoggedIn;

  using BaseClient::ConnectToServer;
  bool ConnectToServer() override;
  void Login();

  template <WireRecord T>
  void Debug(int16_t opCode, const T& message) {
    _masterLog.Debug("Sending debug command to master server");
    Send(opCode, message);
  }

  // Logs in as soon as the connection is made.
  bool AutoLogin = true;

 private:
  void OnConnectToServer() override;
  void OnLoggedIn(NetworkMessage& message);
  void OnGameServerAvailable();

  const QenLog _masterLog{"MasterClient", DebugLevels::Debug};
};

}  // namespace zubo
