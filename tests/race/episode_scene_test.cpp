/*
 * Loads the scene of each episode in turn and checks that its campaign and multiplayer controllers
 * hold the expected number of levels, all of them still empty objects.
 */
#include "race/episodes/episode_scene.h"

#include "engine/scene/scenes.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/level/level_data.h"
#include "race/online/multiplayer_level_controller.h"
#include "support/engine_test.h"

namespace zubo {
namespace {

using EpisodeSceneTest = EngineTest;

TEST_F(EpisodeSceneTest, EveryEpisodeLoadsWithItsLevelsHiddenAndUnbuilt) {
  for (const EpisodeType episode : ValuesOf<EpisodeType>()) {
    // None is a value of the enumeration but no episode, so there is no scene to ask for.
    if (episode == EpisodeType::None) continue;
    // Registered first, so that the load below can find the scene by its name.
    RegisterEpisodeScene(episode);
    const auto load = Scenes::Load(EpisodeSceneName(episode));
    while (!load->IsDone()) RunFrames(1);
    // The loop above only waits for the load to end, so failure is asked for separately.
    ASSERT_FALSE(load->HasFailed());
    EXPECT_EQ(Object::FindInScene<CampaignLevelController>()->Levels.size(), 12u);
    EXPECT_EQ(Object::FindInScene<MultiplayerLevelController>()->Levels.size(), 2u);
    EXPECT_FALSE(Object::FindInScene<BaseLevelData>());
    // Each is built when it is shown.
    for (const auto* levels : {&Object::FindInScene<CampaignLevelController>()->Levels,
                               &Object::FindInScene<MultiplayerLevelController>()->Levels}) {
      // The outer loop goes over pointers to the two lists, so both are checked in place without a
      // copy.
      for (const Handle<Object>& level : *levels)
        EXPECT_EQ(level->ChildCount(), 0) << level->Path();
    }
  }
}

}  // namespace
}  // namespace zubo
