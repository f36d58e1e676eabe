// Loads and unloads the episodes' scenes.
#pragma once

#include "foundation/prelude.h"
#include "models/enums/campaign_enums.h"

namespace zubo {

// TODO(EpisodeController): loading.
class EpisodeController : public Component {
 public:
  static inline Event<EpisodeType, bool> EpisodeSceneLoaded;
  static inline Event<EpisodeType> EpisodeStarted;

  void LoadEpisode(EpisodeType /*episode*/) {}
  void FireEpisodeStarted(EpisodeType episodeType) {
    EpisodeStarted.Raise(CurrentEpisode = episodeType);
  }
  void DisableCurrentEpisode() {}
  void EnableCurrentEpisode() {}

  EpisodeType CurrentEpisode = EpisodeType::None;
};

}  // namespace zubo
