// The colours, the sprites and the layout that each episode has on the map.
#pragma once

#include "engine/render/sprite.h"
#include "foundation/prelude.h"
#include "models/enums/campaign_enums.h"
#include "ui/menus/campaign_map/map_numbering.h"

namespace zubo::MapLooks {

inline constexpr float TileSize = 1080;

// Points are from the tile's centre.
struct TilePlan {
  std::array<Vec2, MapNumbering::StonesPerTile> Stones{};
  // Only an episode's second tile has one.
  std::optional<Vec2> Waygate;
};

// From the file that the tiles' pictures are drawn from. Throws when that lacks the tile.
TilePlan ReadTilePlan(int tile);
// The way in which a friend's token points at a stone: degrees anticlockwise from straight down.
float FriendArrowAngle(int tile, int stone);
// Such as "campaign_map/RiverMap1". The small copy shows until the picture has been loaded.
std::string TilePictureName(int tile);
Sprite GetSmallTilePicture(int tile);

Sprite GetStageButtonSprite(EpisodeType episode, bool isHard);
Sprite GetUnlockedButtonSprite(bool isHard);
Sprite GetEpisodeWaygateSprite(EpisodeType episode, bool isUnlocked);
Sprite GetBlockSprite(EpisodeType episode);
Sprite GetEpisodeEmblem(EpisodeType episode);
// Also for what is no episode.
Color GetEpisodeColor(EpisodeType episode);
std::string EpisodeTerm(EpisodeType episode);

}  // namespace zubo::MapLooks
