// What the source files of `TolGm` share.
#pragma once

#include "engine/core/system.h"
#include "game_management/client/tol_gm.h"

namespace TollikGM {

// A system, so that it is there for the constructors of other statics and goes at `ResetEngine`.
struct TolGmState : System {
  static TolGmState& Get() { return GetSystem<TolGmState>(); }

  TolLog Log{"TolGm", DebugLevels::Debug};
  std::string BaseUrl;
  int64_t PlayerId = 0;
  InitializationStatus Status = InitializationStatus::NotStarted;
  bool FailedOnce = false;
  JsonValue Parameters;
  TolGmGameSettings GameSettings;
  std::optional<TolGmConfig> Config;

  ServerTimeStatus FetchServerTimeStatus = ServerTimeStatus::NotStarted;
  DateTime ServerTime;
  TimeSpan ServerClientTimeDiff;

  std::shared_ptr<TolRemoteSettingsProvider> RemoteSettings;
  std::shared_ptr<TolGmPlayerProperties> PlayerProperties;
  std::shared_ptr<TolGmReporting> Reporting;
  std::shared_ptr<TolGmLiveTune> LiveTune;
  std::shared_ptr<TolGmPlayerProgress> PlayerProgress;
};

}  // namespace TollikGM
