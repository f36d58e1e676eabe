/*
 * Describes an episode's scene to `Scenes` in two stages: preload steps that each read one level
 * file, and a build step that makes the objects. The two share a vector of level definitions,
 * which must be filled before the build reads it. The build dresses the scenery, then gives the
 * stages and the races a controller each, both using the same design and text.
 */
#include "race/episodes/episode_scene.h"

#include "engine/scene/scenes.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/level_art/level_art.h"
#include "race/level_file/level_builder.h"
#include "race/level_file/level_parser.h"
#include "race/online/multiplayer_level_controller.h"

namespace zubo {
namespace {

template <class Controller>
void AddController(std::string name, LevelKind kind, std::span<const LevelDefinition> levels,
                   Object& design, TextRenderer& levelText) {
  auto& controller = Object::Create(std::move(name)).Add<Controller>();
  // Needs at least one level, as the episode is taken from the first.
  controller.Episode = levels.front().Id.Episode;
  controller.Design = design;
  controller.LevelText = levelText;
  // Each is built when it is shown, since a stage or a race shows one.
  for (const LevelDefinition& level : levels) {
    // Both controllers are handed the full list, and each keeps its own kind.
    if (level.Id.Kind != kind) continue;
    controller.Levels.emplace_back(AddPendingLevel(level, controller.Episode, &controller.Host()));
  }
}

void BuildEpisode(EpisodeType episode, std::span<const LevelDefinition> levels) {
  // Under a root of its own, so that showing the episode's roots does not show it too early.
  Object& design = Object::CreateInactive("Design", &Object::Create("Scenery"));
  TextRenderer& levelText = LevelArt(episode).DressEpisode(design);
  AddController<CampaignLevelController>("CampaignLevels", LevelKind::Stage, levels, design,
                                         levelText);
  AddController<MultiplayerLevelController>("RaceLevels", LevelKind::Race, levels, design,
                                            levelText);
}

}  // namespace

std::string EpisodeSceneName(EpisodeType episode) {
  // The number is the enum's value, so renumbering the episodes renames their scenes.
  return fmt::format("Episode{}", static_cast<int>(episode));
}

void RegisterEpisodeScene(EpisodeType episode) {
  const std::vector<LevelId> ids = LevelId::AllOf(episode);
  // Sized in advance, so each step writes to its own slot and the order of the ids holds in
  // whatever order the steps finish. The lambdas share ownership, which keeps the vector alive
  // after this function returns.
  const auto levels = std::make_shared<std::vector<LevelDefinition>>(ids.size());
  SceneDefinition scene;
  for (size_t i = 0; i < ids.size(); ++i) {
    scene.Preload.emplace_back([levels, i, id = ids[i]] { (*levels)[i] = LoadLevel(id); });
  }
  scene.Build = [episode, levels] { BuildEpisode(episode, *levels); };
  Scenes::Register(EpisodeSceneName(episode), std::move(scene));
}

}  // namespace zubo
