// Drives start-up: server discovery, the login, and the loading of the main scene behind the
// splash.
#pragma once

#include "engine/scene/scenes.h"
#include "foundation/prelude.h"

namespace zubo {

inline constexpr std::string_view MainSceneName = "Main";

class LoadingController : public Component {
 public:
  // The first and the last come with the scene's name.
  static inline Event<const std::string&> LoadingStarted;
  static inline Event<float> LoadingProgressing;
  static inline Event<const std::string&> LoadingFinished;

  static void FireLoadingProgressing(float progress) { LoadingProgressing.Raise(progress); }
  void SetAllowSceneActivation();

 private:
  void OnStart() override;
  void InstanceOnServerInfoReceived();
  void OnAuthenticated(bool isSuccess);
  static Routine LoadSceneAsync(std::string sceneName, LoadMode mode,
                                Handle<LoadingController> controller);
  void OnLoadingBarFilled() { SetAllowSceneActivation(); }
  void OnConsentOverlayClosed();
  void ReadMenuBackdropAhead();
  void OnActiveSceneChanged();
  Routine LeaveWhenFirstStageShows();
  void OnUpdateRequiredRecieved(int forceUpdatePrize);

  std::shared_ptr<SceneLoad> _currentOperation;
};

}  // namespace zubo
