// Asks for permission to track the user for advertising. Only iOS needs that, so here the answer is
// always that none is needed, and continuations run at once.
#pragma once

#include "game_management/remote_settings/remote_variable.h"
#include "game_management/utils/stored.h"

namespace TollikGM {

enum class IDFAAuthorizationStatus : int32_t {
  NotNecessary = -1,
  NotDetermined = 0,
  Restricted = 1,
  Denied = 2,
  Authorized = 3,
};
constexpr EnumRange RangeOf(IDFAAuthorizationStatus) { return {-1, 3}; }

class TolGmIDFAController {
 public:
  static constexpr StoredFlag IDFAAuthorizationRequested{"idfaAuthorizationRequested"};
  static constexpr StoredFlag IDFAAuthorizationInGameInitialShown{
      "idfaAuthorizationInGameInitialShown"};
  static constexpr StoredInt IDFAAuthorizationTotalTryCount{"idfaAuthorizationTotalTryCount"};

  static RemoteInt AuthorizationInterval;
  static RemoteInt AuthorizationInitialThreshold;
  static RemoteBool AuthorizationEnabled;
  static RemoteBool AuthorizationWithCustomUi;

  static inline Event<IDFAAuthorizationStatus> AuthorizationStatusChanged;
  // The game should explain itself before the platform's prompt.
  static inline Event<bool /*atStart*/, bool /*isInitial*/> IDFACustomUiAuthorizationInitiated;
  // The platform's prompt opens.
  static inline Event<bool /*atStart*/, bool /*isInitial*/, int /*count*/>
      IDFANativeUiAuthorizationInitiated;

  static IDFAAuthorizationStatus AuthorizationStatus() {
    return IDFAAuthorizationStatus::NotNecessary;
  }
  static bool IsAuthorizationNeeded();

  static void TryToInitiateAuthorization(bool overrideInterval, bool atStart,
                                         Action continuation = {});
  static void TriggerRequestAuthorization(bool atStart, bool isInitial);
  static void RequestAuthorization(bool atStart, bool isInitial);
  // Runs the pending continuation, once.
  static void ExecuteCallback();
};

}  // namespace TollikGM
