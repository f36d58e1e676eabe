// The remote settings of the game-management service, or their cached copy while it is out of
// reach.
#pragma once

#include "game_management/client/tol_gm.h"
#include "game_management/remote_settings/tol_remote_settings_provider.h"

namespace TollikGM {

class TolGmRemoteSettings final : public TolRemoteSettingsProvider {
 public:
  // In the service's answer and in the preferences alike.
  static constexpr std::string_view SettingsKey = "settings";

  TolGmRemoteSettings();

 private:
  std::optional<JsonValue> Find(std::string_view key) const override { return _values.Find(key); }

  void QenGmOnInitialized(const JsonValue& parameters, const TolGmGameSettings& gameSettings);
  void QenGmOnStatusChanged(InitializationStatus status);
  void InitializeInOfflineMode();

  JsonValue _values;
};

}  // namespace TollikGM
