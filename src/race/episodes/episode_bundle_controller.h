// Gets the episodes' bundles into the download cache before they are needed.
#pragma once

#include "foundation/prelude.h"
#include "models/enums/campaign_enums.h"
#include "race/game_type.h"

namespace zubo {

class EpisodeBundleController : public Component {
 public:
  // A bundle was found in the cache, or has arrived there.
  static inline Event<> AssetBundleDownloadCompleted;

  // Such as "episodes/river".
  static std::string BundleNameOf(EpisodeType episodeType);
  static bool IsCached(const std::string& assetBundlePath);
  static bool IsCached(EpisodeType episodeType) { return IsCached(BundleNameOf(episodeType)); }

  // One of the two callbacks runs; either may be empty.
  static void CacheEpisodeBundle(EpisodeType episodeType, Action completedCallback,
                                 Action failedCallback = {});
  // The same under the loading overlay. A failure is also told to the player.
  static void DownloadAndDo(EpisodeType episodeType, Action onComplete, Action onFailed = {});
  static void TellPlayerOfFailure();

 private:
  void OnCreate() override;
  void AssetBundleManagerOnInitialized();
  void CacheRiver();
  void OnLevelCompleted(EpisodeType episode, int level, LevelResults result, int deathCount);
};

}  // namespace zubo
