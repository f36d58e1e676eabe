// The component that brings the game-management client to life, and ties it to the app's own:
// pause, focus, quit and the screen's resolution. It outlives scenes.
#pragma once

#include "game_management/remote_settings/remote_variable.h"
#include "game_management/utils/singleton_behaviour.h"
#include "game_management/utils/stored.h"

namespace TollikGM {

// The game's id, the service key and the designer's choices come from `KitSettings`.
class TolGmControllerBase : public SingletonBehaviour<TolGmControllerBase> {
 public:
  static constexpr StoredFlag IsCustomBuildNumberUsageForced{"IsCustomBuildNumberUsageForced"};
  static constexpr StoredFloat CustomBuildNumber{"CustomBuildNumber"};

  static inline Event<> Initialized;
  static inline Event<bool /*paused*/> PauseStateChanged;
  static inline Event<bool /*focused*/> FocusStateChanged;
  static inline Event<> ApplicationQuit;
  static inline Event<> UpdateRequired;
  static inline Event<int /*width*/, int /*height*/> ResolutionChanged;

  // `serviceUrl` is the HTTPS base address of the game-management service.
  explicit TolGmControllerBase(std::string serviceUrl) : _serviceUrl(std::move(serviceUrl)) {}

  // True once the remote settings have settled, which they also do without the service.
  static bool IsInitialized();
  static void DoAfterInitialized(Action action);

  // None until the service has answered.
  std::optional<bool> IsUpdateRequired() const;

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnPauseChanged(bool isPaused) override;
  void OnFocusChanged(bool hasFocus) override;
  void OnQuit() override;
  virtual void OnQualitySettingsApplied(int qualitySetting);

  TolLog _log{"TolGmControllerBase", DebugLevels::Debug};

 private:
  void Initialize();
  void RunStartUpChecks();

  std::string _serviceUrl;
  bool _firstFrame = false;
  RemoteBool _idfaAuthenticationOnInitialize{"idfaAuthenticationOnInitialize", true};
};

}  // namespace TollikGM

namespace TollikGames {

// The one that the entrance scene carries.
class TolGmController final : public TollikGM::TolGmControllerBase {
 public:
  explicit TolGmController(std::string serviceUrl) : TolGmControllerBase(std::move(serviceUrl)) {
    _log.SetComponentName("TolGmController");
  }
};

}  // namespace TollikGames
