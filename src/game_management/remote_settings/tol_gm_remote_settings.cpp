#include "game_management/remote_settings/tol_gm_remote_settings.h"

#include "game_management/remote_settings/remote_variable.h"

namespace TollikGM {
namespace {

constexpr StoredText Cache{TolGmRemoteSettings::SettingsKey};

}  // namespace

TolGmRemoteSettings::TolGmRemoteSettings() {
  TolGm::Initialized.Subscribe(this, &TolGmRemoteSettings::QenGmOnInitialized);
  TolGm::StatusChanged.Subscribe(this, &TolGmRemoteSettings::QenGmOnStatusChanged);
  RemoteSettingsReceived.Subscribe(&RemoteVariable::UpdateAll);
}

void TolGmRemoteSettings::QenGmOnInitialized(const JsonValue& parameters,
                                             const TolGmGameSettings& /*gameSettings*/) {
  TolGm::Initialized.UnsubscribeAll(this);
  TolGm::StatusChanged.UnsubscribeAll(this);
  const auto text = parameters.Get<std::string>(SettingsKey);
  if (!text) {
    _log.Debug("Server did NOT return any RemoteSettings");
    if (!IsRemoteSettingsReceived()) SetRemoteSettingsReceived(false);
    return;
  }
  _values = JsonValue::ParseObject(*text);
  Cache.Set(*text);
  SetRemoteSettingsReceived(true);
}

void TolGmRemoteSettings::QenGmOnStatusChanged(InitializationStatus status) {
  if (status == InitializationStatus::WaitingToConnectInternet ||
      status == InitializationStatus::Failed) {
    TolGm::StatusChanged.UnsubscribeAll(this);
    InitializeInOfflineMode();
  }
}

void TolGmRemoteSettings::InitializeInOfflineMode() {
  _values = JsonValue::ParseObject(Cache.Get());
  SetRemoteSettingsReceived(Cache.Exists());
}

}  // namespace TollikGM
