// The splash's bar, which follows the loading of the main scene and decides when that may show.
#pragma once

#include "foundation/prelude.h"

namespace engine::ui {
class Box;
}

namespace zubo {

class LoadingSplashManager : public Component {
 public:
  static inline Event<> BarFilled;

  static LoadingSplashManager& Build(Object& parent);
  // Before the window opens: the splash's page is decoded meanwhile, so that the first picture,
  // which shows it, does not wait for that.
  static void ReadPageAhead();

  // The bar does not go to 1 until the first episode and the skeletons are ready.
  void OnLoadingProgressing(float progress);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLoadingStarted(const std::string& scene);
  void OnLoadingFinished(const std::string& scene);
  void OnEpisodeDownloaded();
  void OnSkeletonDataInitializeCompleted();
  void TweenTo(float progress);
  void SetWidth(float width);

  const QenLog _log{"LoadingSplashManager", DebugLevels::Debug};
  Handle<Object> _bar;
  Handle<ui::Box> _loadingBarFillRectTransform;
  float _defaultWidth = 0;
  Tween _tweenDescr;
  bool _isEpisodeDownloaded = false;
  bool _isSceneWaitingForDownload = false;
  bool _isSkeletonDataInitializeCompleted = false;
  bool _isSceneWaitingForSkeletons = false;
};

}  // namespace zubo
