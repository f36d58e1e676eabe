// Where each level of the campaign, from 1 to 60, lies on the map.
#pragma once

#include "models/campaign/campaign_helpers.h"
#include "models/enums/campaign_enums.h"

namespace zubo::MapNumbering {

inline constexpr int TilesPerEpisode = 2;
inline constexpr int TileCount = TilesPerEpisode * CampaignHelpers::EpisodeCount;
inline constexpr int StonesPerTile = CampaignHelpers::EpisodeLevelCount / TilesPerEpisode;

// Level 0 counts as River's.
constexpr EpisodeType LevelToEpisodeType(int level) {
  return static_cast<EpisodeType>((level - 1) / CampaignHelpers::EpisodeLevelCount + 1);
}

constexpr int LevelToStageNumber(int level) {
  return (level - 1) % CampaignHelpers::EpisodeLevelCount + 1;
}

// The stone on its tile.
constexpr int StageNumberToIndex(int stage) { return (stage - 1) % StonesPerTile; }

constexpr int LevelOf(EpisodeType episode, int stage) {
  return stage + CampaignHelpers::EpisodeLevelCount * (static_cast<int>(episode) - 1);
}

constexpr int TileOf(int level) { return (level - 1) / StonesPerTile; }
constexpr int FirstLevelOnTile(int tile) { return tile * StonesPerTile + 1; }

// After the last episode this is no enumerator.
constexpr EpisodeType EpisodeAfter(EpisodeType episode) {
  return static_cast<EpisodeType>(static_cast<int>(episode) + 1);
}

}  // namespace zubo::MapNumbering
