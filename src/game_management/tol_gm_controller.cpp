/*
 * Starts the game-management client and passes the app's life-cycle events on to its listeners.
 * OnAwake sets up the client with the local settings, then OnStart initializes it and queues the
 * start-up checks until the remote settings have settled. Pause and focus events are held back
 * during the first frame, and a quality setting coming from live tuning is turned into a screen
 * resolution. The initialized flag is shared by the whole process rather than kept in the
 * component.
 */
#include "game_management/tol_gm_controller.h"

#include "engine/render/screen.h"
#include "game_management/client/tol_gm.h"
#include "game_management/client/tol_gm_idfa_controller.h"
#include "game_management/coroutine/coroutine_controller.h"
#include "game_management/kit_settings.h"
#include "game_management/live_tune/tol_gm_live_tune.h"
#include "game_management/remote_settings/tol_remote_settings_provider.h"
#include "game_management/utils/internet_connection_controller.h"
#include "game_management/utils/run_once_ready.h"

namespace TollikGM {
namespace {

bool isInitialized = false;
const StaticReset reset(isInitialized);

TolGmGameSettings LocalGameSettings() {
  const KitSettings& kit = KitSettings::Current();
  const GameSettings& local = kit.GameSettings;
  // A game without a store id of its own is known by its package id.
  return {.AppStoreId = local.AppStoreId.empty() ? kit.PackageId : local.AppStoreId,
          .SubscriptionEnabled = local.SubscriptionEnabled,
          .LegacyMarketingEnabled = local.LegacyMarketingEnabled,
          .PersistentProgressEnabled = local.PersistentProgressEnabled};
}

// From a half at the lowest setting, 1, to the whole at the highest, 10.
float ResolutionShareOf(int qualitySetting) { return static_cast<float>(qualitySetting + 8) / 18; }

}  // namespace

bool TolGmControllerBase::IsInitialized() { return isInitialized; }

void TolGmControllerBase::DoAfterInitialized(Action action) {
  RunOnceReady(Initialized, &IsInitialized, std::move(action));
}

void TolGmControllerBase::OnAwake() {
  Host().KeepAcrossScenes();
  _firstFrame = true;
  // Until this runs, OnPauseChanged and OnFocusChanged return early, so listeners such as the
  // session stopwatch do not react to events raised while the app starts.
  CoroutineController::DoAfterFixedUpdate(Bind(this, [this] {
    _firstFrame = false;
    _log.Debug("First frame finished!");
  }));
  InternetConnectionController::Initialize();
  // The address and local settings must be in place before OnStart initializes the client.
  TolGm::SetUp(_serviceUrl, LocalGameSettings());
  TolGm::LiveTune().QualitySettingsApplied.Subscribe(
      this, &TolGmControllerBase::OnQualitySettingsApplied);
}

void TolGmControllerBase::OnStart() {
  Initialize();
  DoAfterInitialized(Bind(this, &TolGmControllerBase::RunStartUpChecks));
}

void TolGmControllerBase::Initialize() {
  _log.Debug("Initializing");
  TolGmConfig config(KitSettings::Current().GameId, KitSettings::Current().SecretKey);
  TolGm::RemoteSettings().DoAfterInitialized([] {
    // The exchange lets Initialized be raised only once, even if a later component initializes
    // again. The flag is already true when the listeners run, so IsInitialized agrees with the
    // event.
    if (!std::exchange(isInitialized, true)) Initialized.Raise();
  });
  TolGm::Initialize(std::move(config));
}

void TolGmControllerBase::RunStartUpChecks() {
  if (_idfaAuthenticationOnInitialize) TolGmIDFAController::TryToInitiateAuthorization(true, true);
  // The remote settings can settle without the service, and then there is no answer. That counts
  // as no update required, so a player who is offline is not stopped.
  if (IsUpdateRequired().value_or(false)) {
    _log.Warning("Min Client Version requirement does NOT satisfied!");
    UpdateRequired.Raise();
  }
}

std::optional<bool> TolGmControllerBase::IsUpdateRequired() const {
  if (!TolGm::IsInitialized()) {
    _log.Warning("Tollik GM is not initialized yet!");
    return std::nullopt;
  }
  const float version = TolGmConfig::ClientVersion();
  const float minimum = TolGm::GameSettings().MinClientVersion;
  _log.Debug(fmt::format("ClientVersion: {} MinClientVersion: {}", version, minimum));
  // Equal versions pass: with a minimum of 1.5, version 1.5 needs no update and 1.4 does.
  return minimum > version;
}

void TolGmControllerBase::OnPauseChanged(bool isPaused) {
  _log.Debug(fmt::format("Paused: {}", BoolText(isPaused)));
  if (_firstFrame) {
    _log.Debug("On first frame. Will not fire Pause event.");
    return;
  }
  // The time is saved before the event, so listeners already see the new value. A return to the
  // app leaves it alone.
  if (isPaused) TolGmConfig::SetLastActiveAt(Clock::UtcNow());
  PauseStateChanged.Raise(isPaused);
}

void TolGmControllerBase::OnFocusChanged(bool hasFocus) {
  _log.Debug(fmt::format("Focused: {}", BoolText(hasFocus)));
  if (_firstFrame) {
    _log.Debug("On first frame. Will not fire Focus event.");
    return;
  }
  FocusStateChanged.Raise(hasFocus);
}

void TolGmControllerBase::OnQuit() {
  // Quitting can come before Initialize has made a configuration, and then no time is saved.
  if (TolGm::HasConfig()) TolGmConfig::SetLastActiveAt(Clock::UtcNow());
  ApplicationQuit.Raise();
}

void TolGmControllerBase::OnQualitySettingsApplied(int qualitySetting) {
  const float multiplier = ResolutionShareOf(qualitySetting);
  _log.Debug(fmt::format("QualitySetting: {}Multiplier: {}", qualitySetting, multiplier),
             "ApplyQualitySettings");
  const TolGmLiveTune& tune = TolGm::LiveTune();
  // The size is worked out from the initial one, not the current one, so repeated changes do not
  // compound. Setting 5 gives 13/18, which turns 1080 by 1920 into 780 by 1387.
  const int width = RoundToInt(multiplier * static_cast<float>(tune.InitialWidth()));
  const int height = RoundToInt(multiplier * static_cast<float>(tune.InitialHeight()));
  Screen::SetResolution({width, height});
  _log.Debug(fmt::format("Resolution is set. W: {}, H: {}", width, height));
  if (width != tune.InitialWidth() || height != tune.InitialHeight()) {
    _log.Debug("Resolution is changed!");
    ResolutionChanged.Raise(width, height);
  }
}

}  // namespace TollikGM
