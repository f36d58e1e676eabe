/*
 * Sets up a campaign stage by hand, puts a single rival bot on it and lets it race to the end. The
 * constructor goes from the global controllers to the level and then to the racer, as each part is
 * handed to or found by a later one. The test then configures the rival, waits for its finish
 * event and checks that the state machine has come to rest.
 */
#include "bots/campaign_bot_character_controller.h"
#include "levels/level_source.h"
#include "race/campaign/campaign_controller.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/character/racer_builder.h"
#include "race/episodes/episode_controller.h"
#include "race/level/banana.h"
#include "race/level/level_data.h"
#include "race/level_file/level_builder.h"
#include "race/scenery/moving_text.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "support/engine_test.h"

namespace zubo {
namespace {

// The campaign's rival on a stage: it follows no lobby, and thinks without spells.
class CampaignRivalTest : public EngineTest {
 protected:
  CampaignRivalTest() {
    Client::Create();
    auto& root = Object::Create("ZuBo").Add<ZuBo>();
    root.EpisodeController = root.Host().Add<EpisodeController>();
    root.ChangeGameType(GameType::Campaign);
    root.EpisodeController->CurrentEpisode = EpisodeType::River;
    Object::Create("Texts").Add<MovingText>();
    auto& levels = Object::CreateInactive("Levels").Add<CampaignLevelController>();
    root.CampaignController->CampaignLevelController = levels;
    RunFrames(1);
    const LevelDefinition stage = levels::ReadLevel(LevelId::Named("river/stage_05").value());
    Object& level = BuildLevel(stage, nullptr);
    level.SetActive(true);
    levels.CurrentLevelData = level.Get<CampaignLevelData>();
    _level = level;
    // Counted before the rival exists, as the mark against which the test measures what was taken.
    _bananas = Bananas();

    auto& slot = BuildRacerSlot<BotController>("Rival", 1);
    PlayerProfile profile;
    profile.UserId = 42;
    slot.Initialize(profile);
    // Attached between Initialize and EnablePlayer, so the slot has both its profile and its
    // character when it is enabled.
    _rival = AttachCharacter<CampaignBotCharacterController>(slot);
    slot.EnablePlayer();
    RunFrames(1);
    _rival->RestartPlayer(true);
    _rival->PrepareForLevel();
  }

  // Those not taken yet.
  size_t Bananas() const { return _level->FindAllInChildren<Banana>().size(); }

  Handle<Object> _level;
  Handle<CampaignBotCharacterController> _rival;
  size_t _bananas = 0;
};

TEST_F(CampaignRivalTest, RacesAStageToItsEnd) {
  int finishes = 0;
  // The event belongs to the class rather than to one bot, so it would count any campaign bot's
  // finish; here the rival is the only one.
  CampaignBotCharacterController::CampaignBotFinishedGame.Subscribe(Forever,
                                                                    [&finishes] { ++finishes; });
  _rival->ConfigureAsRival(1000);
  EXPECT_EQ(_rival->PvpStrength(), 100);
  ASSERT_TRUE(RunUntil([&] { return finishes > 0; }, 60));
  EXPECT_EQ(finishes, 1);
  // The wait above ends as soon as the finish is counted, so the state machine gets two more
  // frames to fall back to Idle.
  RunFrames(2);
  EXPECT_EQ(_rival->StateMachine().StateName(), "Idle");
  EXPECT_FALSE(_rival->StateMachine().GetBool("Playing"));
  // It takes the bananas that it meets.
  EXPECT_LT(Bananas(), _bananas);
}

}  // namespace
}  // namespace zubo
