#include "game_management/client/tol_gm_idfa_controller.h"

namespace TollikGM {
namespace {

const TolLog logger("TolGmIDFAController", DebugLevels::Debug);

Action pendingContinuation;
const StaticReset reset(pendingContinuation);

}  // namespace

RemoteInt TolGmIDFAController::AuthorizationInterval("idfaAuthorizationInterval", 3);

bool TolGmIDFAController::IsAuthorizationNeeded() {
  logger.Debug("Request Authorization is ONLY avaliable in iOS");
  return false;
}

void TolGmIDFAController::TryToInitiateAuthorization(bool /*overrideInterval*/, bool /*atStart*/,
                                                     Action continuation) {
  pendingContinuation = std::move(continuation);
  if (!IsAuthorizationNeeded()) ExecuteCallback();
}

void TolGmIDFAController::ExecuteCallback() {
  if (const Action continuation = std::exchange(pendingContinuation, {})) continuation();
}

}  // namespace TollikGM
