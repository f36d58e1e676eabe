// Watches whether the device is online, and runs what was waiting for that.
#pragma once

#include "game_management/kit_prelude.h"

namespace TollikUtils {

class InternetConnectionController {
 public:
  static constexpr int DefaultPingTimeOut = 100;

  static inline Event<bool /*hasConnection*/> StatusChanged;
  // The kind of network has changed. The argument is `HasConnection` as it was before.
  static inline Event<bool> ConnectionSourceChanged;

  // In milliseconds.
  static inline int PingTimeOutDuration = DefaultPingTimeOut;

  // Begins to look once a second. Until then there is no connection.
  static void Initialize();
  static bool HasConnection();
  static void DoAfterConnectionAvailable(Action action);

  // Tells whether a public name server answers in time; -1 stands for `PingTimeOutDuration`. While
  // one ping runs another is refused, and never calls back.
  static void PingGoogle(std::function<void(bool)> callback, int pingTimeOverride = -1);
};

}  // namespace TollikUtils
