// While the master server refuses logins for maintenance, shows so and keeps trying.
#pragma once

#include "foundation/prelude.h"
#include "models/enums/op_result.h"

namespace zubo {

class MaintenanceController : public Component {
 public:
  static inline Event<bool> MaintenanceStatusChanged;
  // Whether the entrance screen is to show its maintenance popup, which it has before there is
  // any navigation.
  static inline Event<bool> EntrancePopupShown;

  bool IsUnderMaintenance() const { return _isUnderMaintenance; }

 private:
  void OnCreate() override;
  void MasterClientOnLoggedIn(OpResult result);
  void StartMaintenanceMode();
  void StopMaintenanceMode();
  Routine KeepLoggingIn();

  const QenLog _log{"MaintenanceController", DebugLevels::Debug};
  RoutineHandle _reconnectLoop;
  bool _isUnderMaintenance = false;
};

}  // namespace zubo
