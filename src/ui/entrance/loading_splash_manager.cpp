/*
 * Fills the splash's bar while the main scene loads, and raises `BarFilled` once a tween ends at
 * the full width. Progress is heard only between the start and the end of that scene's load, and
 * each report replaces the running tween. A progress of 1 is held back until the episode, and then
 * the skeletons, have reported ready; the report that was awaited plays it again.
 */
#include "ui/entrance/loading_splash_manager.h"

#include "app_services/bundles/assets_in_disk.h"
#include "app_services/sound_settings.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/box.h"
#include "race/episodes/episode_bundle_controller.h"
#include "ui/entrance/loading_controller.h"
#include "ui/kit/kit.h"
#include "ui_framework/nav.h"

namespace zubo {
namespace {

// Seconds for the bar to fill from empty. A shorter stretch takes its share, so the second half
// takes 1.2.
constexpr float FullFillTime = 2.4f;
constexpr std::string_view BackdropSprite = "entrance/backdrop";

}  // namespace

void LoadingSplashManager::ReadPageAhead() {
  if (const TexturePtr page = Sprite::Named(BackdropSprite).Page()) page->ReadAhead();
}

void LoadingSplashManager::OnCreate() {
  SoundSettings::Apply();
  // The width as laid out is that of a full bar. It has to be read before `OnEnable` sets it to 0,
  // since `TweenTo` multiplies and divides by it.
  _defaultWidth = _loadingBarFillRectTransform->Width();
  _bar->SetActive(false);
  LoadingController::LoadingStarted.Subscribe(this, &LoadingSplashManager::OnLoadingStarted);
  LoadingController::LoadingFinished.Subscribe(this, &LoadingSplashManager::OnLoadingFinished);
  EpisodeBundleController::AssetBundleDownloadCompleted.Subscribe(
      this, &LoadingSplashManager::OnEpisodeDownloaded);
  AssetsInDisk::SkeletonDataEarlyInitializeCompleted.Subscribe(
      this, &LoadingSplashManager::OnSkeletonDataInitializeCompleted);
}

void LoadingSplashManager::OnEnable() { SetWidth(0); }

// No screen that follows draws the splash's page, which is as large as all the menu's. A new
// player's first stage, which opens behind the splash, draws none of the loading bar's either;
// the main menu draws it next, and would read it again.
void LoadingSplashManager::OnDisable() {
  if (const TexturePtr page = Sprite::Named(BackdropSprite).Page()) page->LetGo();
  const Handle<PanelManager> panels = Nav::Panel();
  if (panels && panels->ActiveType() == ContentType::CampaignGamePanel) kit::LetMenuPageGo();
}

void LoadingSplashManager::OnLoadingStarted(const std::string& scene) {
  if (scene != MainSceneName) return;
  _bar->SetActive(true);
  LoadingController::LoadingProgressing.Subscribe(this,
                                                  &LoadingSplashManager::OnLoadingProgressing);
}

void LoadingSplashManager::OnLoadingFinished(const std::string& scene) {
  // Also ends the listening for a load whose progress never came to exactly 1.
  if (scene == MainSceneName) LoadingController::LoadingProgressing.UnsubscribeAll(this);
}

void LoadingSplashManager::OnLoadingProgressing(float progress) {
  if (progress == 1) {
    LoadingController::LoadingProgressing.UnsubscribeAll(this);
    // Returning from here leaves the running tween alone, so the bar still goes to its last target
    // and stands there.
    if (!_isEpisodeDownloaded) {
      _isSceneWaitingForDownload = true;
      return _log.Warning("Episode is not downloaded yet. Wait for download.");
    }
    // Checked second, so the replay from `OnEpisodeDownloaded` may stop here and wait once more.
    if (!_isSkeletonDataInitializeCompleted) {
      _isSceneWaitingForSkeletons = true;
      return _log.Warning("Skeletond is not initialized yet. Wait for initialization.");
    }
  }
  // Otherwise two tweens would set the width at the same time.
  _tweenDescr.Cancel();
  TweenTo(progress);
}

void LoadingSplashManager::TweenTo(float progress) {
  const float width = _loadingBarFillRectTransform->Width();
  const float target = _defaultWidth * progress;
  // Keeps the speed constant: with a full width of 600, going from 150 to 450 takes 2.4 * 300 /
  // 600 = 1.2 seconds.
  const float seconds = FullFillTime * (target - width) / _defaultWidth;
  _tweenDescr = Tween::Value(this, width, target, seconds, [this](float now) { SetWidth(now); });
  _tweenDescr.OnComplete(this, [this, target] {
    // The target is a product of floats, hence the tolerance. A tween to any lesser width ends
    // silently.
    if (Approximately(target, _defaultWidth)) BarFilled.Raise();
  });
}

void LoadingSplashManager::SetWidth(float width) { _loadingBarFillRectTransform->SetWidth(width); }

void LoadingSplashManager::OnEpisodeDownloaded() {
  _isEpisodeDownloaded = true;
  // Clearing the flag as it is read makes the replay happen once. When nothing waits yet, the line
  // above is all that is needed, and progress 1 will pass by itself.
  if (!std::exchange(_isSceneWaitingForDownload, false)) return;
  _log.Warning("Episode Downloaded.");
  OnLoadingProgressing(1);
}

void LoadingSplashManager::OnSkeletonDataInitializeCompleted() {
  _isSkeletonDataInitializeCompleted = true;
  if (!std::exchange(_isSceneWaitingForSkeletons, false)) return;
  _log.Warning("Skeletons Initialized.");
  OnLoadingProgressing(1);
}

}  // namespace zubo
