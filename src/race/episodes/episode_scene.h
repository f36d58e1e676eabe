// The scene of an episode: its scenery, its levels and the two controllers that run them.
#pragma once

#include <string>

#include "models/enums/campaign_enums.h"

namespace zubo {

// "Episode1" to "Episode5".
std::string EpisodeSceneName(EpisodeType episode);

// The level files are read through `Assets` when the scene loads, so their bundle must be mounted
// by then. A file that is refused fails the load, and is reported with its name and the reason.
void RegisterEpisodeScene(EpisodeType episode);

}  // namespace zubo
