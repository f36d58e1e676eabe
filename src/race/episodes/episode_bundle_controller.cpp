/*
 * Brings episode bundles into the cache through one path, `CacheEpisodeBundle`, which answers from
 * the cache when it can and otherwise starts a download coroutine. River is requested once the
 * bundle manager is initialized, and a later episode when its predecessor's middle stage is
 * finished. `DownloadAndDo` wraps the same path in the loading overlay for a caller that has to
 * wait. Results come back through the callbacks, and success also raises
 * `AssetBundleDownloadCompleted`.
 */
#include "race/episodes/episode_bundle_controller.h"

#include "app_services/bundles/asset_bundle_controller.h"
#include "app_services/bundles/asset_bundle_manager.h"
#include "engine/text/localization.h"
#include "foundation/coroutine_controller.h"
#include "foundation/download/asset_bundle_info.h"
#include "models/campaign/campaign_helpers.h"
#include "models/common/letter_case.h"
#include "progression/ui_controller.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "ui_framework/nav.h"
#include "ui_framework/navigation/loading_overlay.h"
#include "ui_framework/palette.h"
#include "ui_framework/params/general_information_params.h"

namespace zubo {
namespace {

// Finishing this stage of an episode fetches the next one.
constexpr int MiddleStage = 6;
constexpr float RetrySeconds = 3;

const QenLog logger("EpisodeBundleController", DebugLevels::Debug);

// The caller's own callback runs before the event, so listeners find its work already done.
void AnnounceCached(const Action& completedCallback) {
  if (completedCallback) completedCallback();
  EpisodeBundleController::AssetBundleDownloadCompleted.Raise();
}

}  // namespace

// `EpisodeController` mounts and unmounts bundles by this same name, so a change here affects the
// cache check, the download and the scene load together.
std::string EpisodeBundleController::BundleNameOf(EpisodeType episodeType) {
  return "episodes/" + FoldCase(NameOf(episodeType));
}

bool EpisodeBundleController::IsCached(const std::string& assetBundlePath) {
  return AssetBundleController::Instance->IsBundleDownloaded({assetBundlePath, assetBundlePath});
}

void EpisodeBundleController::OnCreate() {
  CampaignLevelController::LevelCompleted.Subscribe(this,
                                                    &EpisodeBundleController::OnLevelCompleted);
  AssetBundleManager::Initialized.Subscribe(
      this, &EpisodeBundleController::AssetBundleManagerOnInitialized);
}

// Unsubscribing first keeps a repeated event from starting a second chain of River requests.
void EpisodeBundleController::AssetBundleManagerOnInitialized() {
  AssetBundleManager::Initialized.UnsubscribeAll(this);
  logger.Debug("Caching River at start");
  CacheRiver();
}

// The splash waits for this one, so it is tried until it arrives.
void EpisodeBundleController::CacheRiver() {
  // Only the failure callback schedules another try, so the chain ends with the first success.
  // There is no limit on the number of tries.
  CacheEpisodeBundle(EpisodeType::River, {}, Bind(this, [this] {
                       CoroutineController::DoAfterGivenTime(RetrySeconds, this,
                                                             &EpisodeBundleController::CacheRiver);
                     }));
}

void EpisodeBundleController::CacheEpisodeBundle(EpisodeType episodeType, Action completedCallback,
                                                 Action failedCallback) {
  if (IsCached(episodeType)) {
    logger.Debug(NameOf(episodeType) + " is ALREADY cached!");
    // For a cached bundle the callback runs before this call returns; after a download it runs
    // later, from the request's completion.
    return AnnounceCached(completedCallback);
  }

  const std::string path = BundleNameOf(episodeType);
  logger.Warning(fmt::format("Caching episodeType: {} and episodePath: {}", episodeType, path));
  // Everything is captured by value because the download outlives this call.
  const auto onCompleted = [=, completed = std::move(completedCallback),
                            failed = std::move(failedCallback)](const HttpRequest& request) {
    if (request.Succeeded()) {
      AnnounceCached(completed);
      return logger.Debug("Assetbundle downloaded: " + NameOf(episodeType));
    }
    Log::Error("Failed downloading bundle {}: {}", path, request.Error());
    if (failed) failed();
  };
  CoroutineController::Instance().StartChildCoroutine(
      AssetBundleManager::DownloadAssetBundle(path, false, onCompleted));
}

void EpisodeBundleController::DownloadAndDo(EpisodeType episodeType, Action onComplete,
                                            Action onFailed) {
  // A cached bundle skips the overlay, and also the event that `CacheEpisodeBundle` would raise.
  if (IsCached(episodeType)) return onComplete();

  const auto overlay = ZuBo::Instance()->UiController->LightweightLoadingOverlayManager;
  overlay->Open();
  const auto succeed = [overlay, onComplete = std::move(onComplete)] {
    // The overlay closes only after `onComplete`, so it is still open while that work runs.
    onComplete();
    overlay->Close();
  };
  CacheEpisodeBundle(episodeType, succeed, [overlay, onFailed = std::move(onFailed)] {
    overlay->Close();
    TellPlayerOfFailure();
    if (onFailed) onFailed();
  });
}

void EpisodeBundleController::TellPlayerOfFailure() {
  const GeneralInformationButtonInfo okay{Localization::Translate("Entrance/Okay"),
                                          kit::Palette::Green, [] { Nav::Popup()->Close(); }};
  GeneralInformationParams message(Localization::Translate("Episodes/LoadFailed_Title"),
                                   Localization::Translate("Episodes/LoadFailed"), {okay});
  message.ForceShow = true;
  Nav::Popup()->Register(std::move(message));
}

void EpisodeBundleController::OnLevelCompleted(EpisodeType episode, int level,
                                               LevelResults /*result*/, int /*deathCount*/) {
  // Turns a stage of an episode into a number that runs through the whole campaign. Stage 6 of the
  // episode with value 2 gives `EpisodeLevelCount` + 6. Comparing it with the highest achieved
  // level keeps a replay of an old middle stage from fetching anything.
  const int levelId = (ToUnderlying(episode) - 1) * CampaignHelpers::EpisodeLevelCount + level;
  if (episode == EpisodeType::Temple || level != MiddleStage ||
      levelId != Client::AccountInfo.MaxAchievedLevel()) {
    return;
  }
  const auto next = static_cast<EpisodeType>(ToUnderlying(episode) + 1);
  logger.Warning("Caching next episode: " + NameOf(next));
  // Without callbacks a failure is only logged, and the player is not disturbed in the middle of
  // an episode.
  CacheEpisodeBundle(next, {});
}

}  // namespace zubo
