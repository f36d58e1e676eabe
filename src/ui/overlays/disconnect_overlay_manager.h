// Puts the disconnect overlay up from the loss of the connection to the next authentication.
#pragma once

#include "foundation/prelude.h"

namespace engine {
enum class NetworkReachability;
}

namespace zubo {

class DisconnectOverlayView;
enum class ConnectionStatus : int32_t;

class DisconnectOverlayManager : public Component {
 public:
  static inline Handle<DisconnectOverlayManager> Instance;

  static DisconnectOverlayManager& Build(Object& parent);

  // Whether the blocking sign is up, and not merely the small picture.
  bool IsDisconnectContainerActive() const;

  bool IsUnderMaintenance = false;
  bool IsDisconnectOverlayShown = false;

 private:
  void OnCreate() override;
  void OnNetworkStatusChanged(NetworkReachability reachability);
  void OnConnectionStatusChanged(ConnectionStatus status);
  void OnMaintenanceStatusChanged(bool isUnderMaintenance);
  void ShowOverlay();
  void HideOverlay();

  Handle<DisconnectOverlayView> _disconnectOverlay;
};

}  // namespace zubo
