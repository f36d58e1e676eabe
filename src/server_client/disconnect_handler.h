// Keeps the game server's connection usable: it sends the keep-alive, reconnects when the network
// changes, and lets go of a race while the game is in the background.
#pragma once

#include "engine/device/device.h"
#include "foundation/prelude.h"
#include "server_client/base_client.h"

namespace zubo {

// It must start after the game client exists, and before that first authenticates.
class DisconnectHandler : public Component {
 public:
  static inline Event<NetworkReachability> NetworkStatusChanged;

 private:
  void OnStart() override;

  Routine CheckForConnection();
  Routine KeepAlive();
  void OnAuthenticated(bool success);
  void OnConnectionStatusChanged(ConnectionStatus status);
  void OnGameFocusChanged(bool focused);
  void ReconnectAfterReturn();

  RoutineHandle _keepAlive;
  // Set once a return to the game has started a reconnect.
  bool _lastFocusedState = false;
  const QenLog _log{"DisconnectHandler", DebugLevels::Debug};
};

}  // namespace zubo
