// Selects and starts the race level of one episode.
#pragma once

#include <vector>

#include "engine/render/text_renderer.h"
#include "foundation/prelude.h"
#include "models/enums/campaign_enums.h"

namespace zubo {

class MultiplayerController;
class MultiplayerLevelData;

class MultiplayerLevelController final : public Component {
 public:
  // With the episode and the level's index.
  static inline Event<EpisodeType, int> LevelStarted;
  // The race's level is loaded, and its HUD is about to take the place of the lobby.
  static inline Event<> LevelShowing;

  // An index that the episode lacks gives its first level.
  void LoadLevel(uint8_t level);
  void HideCurrentLevel();

  Handle<MultiplayerLevelData> CurrentLevelData;
  EpisodeType Episode = EpisodeType::None;
  std::vector<Handle<Object>> Levels;
  // The scenery that the episode's levels share.
  Handle<Object> Design;
  Handle<TextRenderer> LevelText;

 private:
  void OnEnable() override;
  void EpisodeSceneLoaded(EpisodeType episode);
  void StartLevel();

  const QenLog _log{"MultiplayerLevelController", DebugLevels::Info};
};

}  // namespace zubo
