// Selects and starts the race level of one episode.
#pragma once

#include <vector>

#include "engine/render/text_renderer.h"
#include "foundation/prelude.h"
#include "models/enums/campaign_enums.h"

namespace zubo {

class MultiplayerLevelData;

// TODO(MultiplayerLevelController): loading, starting and hiding a level.
class MultiplayerLevelController : public Component {
 public:
  static inline Event<EpisodeType, int> LevelStarted;

  Handle<MultiplayerLevelData> CurrentLevelData;
  EpisodeType Episode = EpisodeType::None;
  std::vector<Handle<Object>> Levels;
  Handle<Object> Design;
  Handle<TextRenderer> LevelText;
};

}  // namespace zubo
