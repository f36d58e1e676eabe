/*
 * Keeps a list of all living remote variables and refreshes them from the provider once its
 * settings have been received. A reset takes each one back to its default.
 */
#include "game_management/remote_settings/remote_variable.h"

#include "game_management/client/tol_gm_state.h"

namespace TollikGM {
namespace {

// Variables are listed here instead of subscribing, since a static one outlives `ResetEngine` and
// its subscription would not.
std::vector<RemoteVariable*>& AllVariables() { return Immortal<std::vector<RemoteVariable*>>(); }

const TolRemoteSettingsProvider* HeldSettings() {
  const TolGmState* client = FindSystem<TolGmState>();
  const auto* provider = client ? client->RemoteSettings.get() : nullptr;
  // Settings that have not arrived count as none, so variables keep their values until then.
  return provider && provider->IsRemoteSettingsReceived() ? provider : nullptr;
}

const TolLog logger("RemoteVariable", DebugLevels::Info);

}  // namespace

const StaticReset RemoteVariable::_reset([] {
  for (RemoteVariable* variable : AllVariables()) {
    variable->_isUpdated = false;
    variable->RestoreDefault();
  }
});

RemoteVariable::RemoteVariable(std::string remoteKey) : _remoteKey(std::move(remoteKey)) {
  AllVariables().push_back(this);
}

// The list holds plain pointers, so a variable must leave it before it is gone.
RemoteVariable::~RemoteVariable() { std::erase(AllVariables(), this); }

void RemoteVariable::UpdateAll() {
  // A handler of `ValueUpdated` may make or destroy variables.
  const std::vector<Handle<RemoteVariable>> variables(AllVariables().begin(), AllVariables().end());
  for (const auto& variable : variables) {
    // The handle of a variable destroyed during the loop is empty. One made during the loop is not
    // in the copy and is not updated in this pass.
    if (variable) variable->TryUpdateValue();
  }
}

void RemoteVariable::TryUpdateValue() {
  const TolRemoteSettingsProvider* settings = HeldSettings();
  if (!settings || _remoteKey.empty()) return;
  if (!settings->HasKey(_remoteKey)) {
    logger.Warning("Key: '" + _remoteKey + "' does not exist in QenRemoteSettings.");
    return;
  }
  UpdateValue(*settings);
  // Value and flag are set before the event, so that handlers see both up to date.
  _isUpdated = true;
  ValueUpdated.Raise();
}

}  // namespace TollikGM
