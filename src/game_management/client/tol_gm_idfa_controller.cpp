#include "game_management/client/tol_gm_idfa_controller.h"

namespace TollikGM {
namespace {

const TolLog logger("TolGmIDFAController", DebugLevels::Debug);

Action pendingContinuation;
const StaticReset reset(pendingContinuation);

}  // namespace

RemoteInt TolGmIDFAController::AuthorizationInterval("idfaAuthorizationInterval", 3);
RemoteInt TolGmIDFAController::AuthorizationInitialThreshold("idfaAuthorizationInitialThreshold",
                                                             1);
RemoteBool TolGmIDFAController::AuthorizationEnabled("idfaAuthorizationEnabled", true);
RemoteBool TolGmIDFAController::AuthorizationWithCustomUi("idfaAuthorizationWithCustomUi", false);

bool TolGmIDFAController::IsAuthorizationNeeded() {
  logger.Debug("Request Authorization is ONLY avaliable in iOS");
  return false;
}

void TolGmIDFAController::TryToInitiateAuthorization(bool /*overrideInterval*/, bool /*atStart*/,
                                                     Action continuation) {
  pendingContinuation = std::move(continuation);
  if (!IsAuthorizationNeeded()) ExecuteCallback();
}

void TolGmIDFAController::TriggerRequestAuthorization(bool atStart, bool isInitial) {
  if (AuthorizationWithCustomUi) {
    IDFACustomUiAuthorizationInitiated.Raise(atStart, isInitial);
  } else {
    RequestAuthorization(false, false);
  }
}

void TolGmIDFAController::RequestAuthorization(bool /*atStart*/, bool /*isInitial*/) {
  if (!AuthorizationEnabled || IDFAAuthorizationRequested.Get()) return;
  IDFAAuthorizationRequested.Set(true);
  IsAuthorizationNeeded();
}

void TolGmIDFAController::ExecuteCallback() {
  if (const Action continuation = std::exchange(pendingContinuation, {})) continuation();
}

}  // namespace TollikGM
