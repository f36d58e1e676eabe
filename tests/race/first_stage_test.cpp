#include "app/entrance_scene.h"
#include "race/campaign/campaign_controller.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "support/main_scene_test.h"
#include "ui_framework/nav.h"

namespace zubo {
namespace {

using FirstStageTest = MainSceneTest;

TEST_F(FirstStageTest, ANewPlayerLandsInTheFirstStageWithoutPayingForIt) {
  LoadEntranceScene(Backend().Url());
  ASSERT_TRUE(RunUntilMainScene());
  const int energy = Client::AccountInfo.Resource.Energy;
  RunFrames(2);
  // The main menu's first opening is the cue, in a build of the game that lacks it too.
  if (!Nav::Panel()->Defines(ContentType::MainMenuPanel))
    Nav::Panel()->Opened.Raise(ContentType::MainMenuPanel);
  ASSERT_TRUE(RunUntilShown("CampaignGamePanel"));
  EXPECT_EQ(Scene().CampaignController->CampaignLevelController->GetCurrentLevelWithStageInfo(), 1);
  EXPECT_EQ(Client::AccountInfo.Resource.Energy, energy);
}

}  // namespace
}  // namespace zubo
