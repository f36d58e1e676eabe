// Loads an episode's scene from its bundle, and hides or shows it between matches.
#pragma once

#include <map>

#include "foundation/prelude.h"
#include "models/enums/campaign_enums.h"
#include "models/enums/league_enums.h"

namespace zubo {

class EpisodeController : public Component {
 public:
  // The second argument, whether energy has been taken, is always false.
  static inline Event<EpisodeType, bool> EpisodeSceneLoaded;
  // In place of `EpisodeSceneLoaded`. The overlay is closed and the player is told; whoever waited
  // must give up.
  static inline Event<EpisodeType> EpisodeLoadFailed;
  static inline Event<EpisodeType> EpisodeStarted;
  static const std::map<LeagueId, EpisodeType> LeagueEpisodeCrossReference;

  // The name of the episode's scene.
  static std::string GetEpisodeId(EpisodeType episode);
  static std::vector<Object*> FilterRootObjectsByLayer(std::vector<Object*> objects);

  // One load runs at a time. Of several requests, the last is the one announced.
  void LoadEpisode(EpisodeType episode);
  void FireEpisodeStarted(EpisodeType episodeType);
  // The first remembers which root objects were active, and the second restores that.
  void DisableCurrentEpisode();
  void EnableCurrentEpisode();
  // The name of the episode scene that is loaded; empty when there is none.
  std::string GetCurrentScene() const;

  // The episode that the running match uses.
  EpisodeType CurrentEpisode = EpisodeType::None;
  // The one that was current when the game type last changed.
  EpisodeType LastEpisodeOpened = EpisodeType::None;

 private:
  void OnCreate() override;
  void OnGameTypeChanged();
  Routine Load(bool showsOverlay);
  Routine UnLoadEpisodeScene();
  Routine LoadAssetbundle(EpisodeType episodeType);
  Routine LoadSceneOnDownloaded();
  void SceneLoaded();

  const QenLog _log{"EpisodeController", DebugLevels::Debug};
  std::map<std::string, std::vector<bool>> _lastInitialStatesOfScenes;
  EpisodeType _openingEpisode = EpisodeType::None;
  EpisodeType _loadedEpisode = EpisodeType::None;
  bool _isFirstOpening = false;
};

}  // namespace zubo
