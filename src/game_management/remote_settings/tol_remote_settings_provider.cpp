#include "game_management/remote_settings/tol_remote_settings_provider.h"

#include "game_management/coroutine/coroutine_controller.h"
#include "game_management/utils/run_once_ready.h"

namespace TollikGM {

void TolRemoteSettingsProvider::DoAfterInitialized(Action action) {
  RunOnceReady(Initialized, [this] { return _isInitialized; }, std::move(action));
}

void TolRemoteSettingsProvider::SetRemoteSettingsReceived(bool isSuccess) {
  _isRemoteSettingsReceived = isSuccess;
  RemoteSettingsReceived.Raise(isSuccess);
  const auto settle = Bind(this, [this] {
    _isInitialized = true;
    Initialized.Raise(_isRemoteSettingsReceived);
  });
  CoroutineController::DoAfterFixedUpdate(settle, "gmRemoteSettingsInitialization", false);
}

std::optional<JsonValue> TolRemoteSettingsProvider::Lookup(std::string_view key) const {
  if (_isRemoteSettingsReceived) return Find(key);
  _log.Error("QenRemoteSettings did NOT received!");
  return std::nullopt;
}

}  // namespace TollikGM
