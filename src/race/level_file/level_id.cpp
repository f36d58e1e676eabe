/*
 * Lists the levels of the game and turns a level's identity into its name and back. Named searches
 * the names that Name makes, so the two cannot drift apart.
 */
#include "race/level_file/level_id.h"

#include <cctype>

namespace zubo {

std::vector<LevelId> LevelId::AllOf(EpisodeType episode) {
  std::vector<LevelId> levels;
  for (int number = 1; number <= StagesPerEpisode; ++number) {
    levels.push_back({episode, LevelKind::Stage, number});
  }
  for (int number = 1; number <= RacesPerEpisode; ++number) {
    levels.push_back({episode, LevelKind::Race, number});
  }
  return levels;
}

std::vector<LevelId> LevelId::All() {
  std::vector<LevelId> levels;
  for (const EpisodeType episode : ValuesOf<EpisodeType>()) {
    // None is a value of the enum but has no levels.
    if (episode != EpisodeType::None) std::ranges::copy(AllOf(episode), std::back_inserter(levels));
  }
  return levels;
}

// The match is exact, and an unknown name gives nullopt.
std::optional<LevelId> LevelId::Named(std::string_view name) {
  const std::vector<LevelId> levels = All();
  const auto found = std::ranges::find(levels, name, &LevelId::Name);
  return found == levels.end() ? std::nullopt : std::optional(*found);
}

// AssetPath is built on this, so a change here moves the level files. Stages are padded to two
// digits, races are not.
std::string LevelId::Name() const {
  std::string folder(NameOf(Episode));
  folder.front() = static_cast<char>(std::tolower(folder.front()));
  return IsStage() ? fmt::format("{}/stage_{:02}", folder, Number)
                   : fmt::format("{}/race_{}", folder, Number);
}

}  // namespace zubo
