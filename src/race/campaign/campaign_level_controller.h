// Loads, starts and finishes the stages of one episode.
#pragma once

#include <vector>

#include "engine/render/text_renderer.h"
#include "foundation/prelude.h"
#include "models/enums/campaign_enums.h"
#include "race/game_type.h"

namespace zubo {

// TODO(CampaignLevelController): the stages themselves.
class CampaignLevelController : public Component {
 public:
  // With the stage's number in its episode; the last argument is the number of deaths.
  static inline Event<EpisodeType, int> LevelStarted;
  static inline Event<EpisodeType, int, LevelResults, int> LevelCompleted;

  void TriggerBat(float x, float y) const { BatTriggered.Raise(x, y); }

  Event<float, float> BatTriggered;
  EpisodeType Episode = EpisodeType::None;
  std::vector<Handle<Object>> Levels;
  Handle<TextRenderer> LevelText;
  Handle<Object> Design;
  std::vector<PowerUpType> UsedPowerups;
};

}  // namespace zubo
