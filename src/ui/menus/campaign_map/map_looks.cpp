/*
 * Turns tile numbers and episodes into sprites, colours and places for the map. `TileName` serves
 * both the pictures and the lines of the plan file, so a change to it affects both. `ReadTilePlan`
 * reads the file anew at each call and keeps nothing.
 */
#include "ui/menus/campaign_map/map_looks.h"

#include <sstream>

#include "engine/storage/assets.h"
#include "engine/text/text_file.h"

namespace zubo::MapLooks {
namespace {

using namespace MapNumbering;

constexpr std::string_view PlanFile = "config/campaign_map.txt";

// One row for each tile, one column for each of its stones, in the order of the levels. Tile 1,
// stone 4 is level 11: its 0 puts the friend straight above the stone.
constexpr std::array<std::array<float, StonesPerTile>, TileCount> FriendArrowAngles{{
    {-85, -85, -95, -160, 180, 180},
    {90, 50, -80, -80, 0, 170},
    {80, -80, -70, -170, 170, -70},
    {10, -20, 140, 100, -40, 0},
    {-80, -80, -60, 0, -170, -100},
    {100, 80, 140, -70, 10, 0},
    {-90, -90, -60, -170, -100, -90},
    {10, 75, 110, 60, -10, 40},
    {-100, -90, -80, -170, -110, -90},
    {-40, -10, 100, 90, 0, 0},
}};

std::string TileName(int tile) {
  // Tile 3 is the second of the second episode: 3 % 2 + 1 gives the 2 at the end of its name.
  return fmt::format("{}Map{}", LevelToEpisodeType(FirstLevelOnTile(tile)),
                     tile % TilesPerEpisode + 1);
}

Sprite Piece(std::string_view kind, std::string_view variant) {
  return Sprite::Named(fmt::format("campaign_map/{}_{}", kind, variant));
}

std::string_view StoneKind(bool isHard) { return isHard ? "hard_stone" : "stone"; }

// The file counts from the picture's top left corner.
std::optional<Vec2> ReadPoint(std::istream& numbers) {
  Vec2 point{};
  if (!(numbers >> point.x >> point.y)) return std::nullopt;
  // Moves the origin to the centre and turns y upwards: (740, 300) in the picture becomes (200,
  // 240).
  return Vec2(point.x - TileSize / 2, TileSize / 2 - point.y);
}

}  // namespace

TilePlan ReadTilePlan(int tile) {
  // A file that cannot be read counts as empty, and so ends in the exception below.
  const std::string text = Assets::Read(PlanFile).value_or("");
  const std::string name = TileName(tile);
  for (const std::string_view line : text_file::Lines(text)) {
    if (!line.starts_with(name)) continue;
    std::istringstream numbers{std::string(line.substr(name.size()))};
    TilePlan plan;
    // The line lists the stones first, in level order, then the gate. A missing stone coordinate
    // throws here, while a missing gate just leaves `Waygate` empty.
    for (Vec2& stone : plan.Stones) stone = ReadPoint(numbers).value();
    plan.Waygate = ReadPoint(numbers);
    return plan;
  }
  throw std::runtime_error(fmt::format("{} lacks {}", PlanFile, name));
}

float FriendArrowAngle(int tile, int stone) { return FriendArrowAngles.at(tile).at(stone); }

std::string TilePictureName(int tile) { return "campaign_map/" + TileName(tile); }

Sprite GetSmallTilePicture(int tile) { return Piece(TileName(tile), "128"); }

Sprite GetStageButtonSprite(EpisodeType episode, bool isHard) {
  return Piece(StoneKind(isHard), NameOf(episode));
}

Sprite GetUnlockedButtonSprite(bool isHard) { return Piece(StoneKind(isHard), "open"); }

Sprite GetEpisodeWaygateSprite(EpisodeType episode, bool isUnlocked) {
  // An open gate looks the same in every episode; only the closed one has a variant for each.
  return Piece("gate", isUnlocked ? "open" : NameOf(episode));
}

Sprite GetBlockSprite(EpisodeType episode) { return Piece("sign", NameOf(episode)); }

Sprite GetEpisodeEmblem(EpisodeType episode) { return Piece("emblem", NameOf(episode)); }

Color GetEpisodeColor(EpisodeType episode) {
  switch (episode) {
    case EpisodeType::River: return Color::Hex(0x14639e);
    case EpisodeType::Swamp: return Color::Hex(0x36661c);
    case EpisodeType::Volcano: return Color::Hex(0xa32818);
    case EpisodeType::Horror: return Color::Hex(0x55288c);
    case EpisodeType::Temple: return Color::Hex(0x8f500c);
    // Takes `None` too, and the value that `EpisodeAfter` gives for the last episode.
    default: return Color::Hex(0x6b3f22);
  }
}

std::string EpisodeTerm(EpisodeType episode) {
  return fmt::format("Profile/Profile/{}Episode", episode);
}

}  // namespace zubo::MapLooks
