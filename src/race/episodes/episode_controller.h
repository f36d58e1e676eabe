// Loads and unloads the episodes' scenes.
#pragma once

#include "foundation/prelude.h"
#include "models/enums/campaign_enums.h"

namespace zubo {

// TODO(EpisodeController): loading.
class EpisodeController : public Component {
 public:
  EpisodeType CurrentEpisode = EpisodeType::None;
};

}  // namespace zubo
