/*
 * Checks which leagues LeaguesController counts as open for a level, and how it announces a new
 * one by event, notice and badge. SetUp gives the five leagues fixed requirements of 1, 5, 10, 20
 * and 30, and the numbers in the tests follow from these. Levels arrive as GameClient events,
 * either as a new level or as a gain on top of the current one. The badge flag is static and stays
 * up until the league select panel becomes active.
 */
#include "progression/leagues_controller.h"

#include "server_client/game_client.h"
#include "support/event_trace.h"
#include "support/main_scene_test.h"

namespace zubo {
namespace {

class LeaguesControllerTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    Launch();
    const std::pair<LeagueId, uint8_t> requirements[]{{LeagueId::Amateur, 1},
                                                      {LeagueId::Novice, 5},
                                                      {LeagueId::Professional, 10},
                                                      {LeagueId::Legendary, 20},
                                                      {LeagueId::Fantastic, 30}};
    for (const auto& [id, level] : requirements) {
      League& league = Client::GameConfig.Leagues.At(id);
      league.MinLevelRequirement = level;
      // All leagues start out available, so a test that needs a closed one switches it off itself.
      league.IsAvailable = true;
    }
    _trace.Watch("Unlocked", LeaguesController::NewLeagueUnlocked);
  }

  static LeaguesController& Leagues() { return *Scene().LeaguesController; }

  void ChangeLevel(int16_t level) {
    GameClient::PlayerLevelChanged.Raise(level);
    RunSeconds(0.1);
  }

  EventTrace _trace;
};

TEST_F(LeaguesControllerTest, TheLevelDecidesTheHighestOpenAndTheClosestLockedLeague) {
  // Level 7 is past Novice at 5 and 3 short of Professional at 10. At 30 nothing is locked, so the
  // closest league stays Fantastic with 0 levels missing. At 0 nothing is open, so the highest is
  // the empty id and Amateur is 1 level away.
  const std::tuple<int16_t, LeagueId, LeagueId, int> cases[]{
      {7, LeagueId::Novice, LeagueId::Professional, 3},
      {30, LeagueId::Fantastic, LeagueId::Fantastic, 0},
      {0, LeagueId{}, LeagueId::Amateur, 1}};
  for (const auto& [level, highest, closest, missing] : cases) {
    SCOPED_TRACE(level);
    ChangeLevel(level);
    EXPECT_EQ(Leagues().HighestUnlockedLeagueId, highest);
    EXPECT_EQ(Leagues().ClosestLockedLeagueId, closest);
    EXPECT_EQ(Leagues().RequiredLevelToClosestLeague, missing);
  }
}

TEST_F(LeaguesControllerTest, AGainOverTwoRequirementsAnnouncesOnlyTheCloserLeague) {
  ChangeLevel(9);
  _trace.Take();
  ChangeLevel(21);
  // The step from 9 to 21 passes both 10 and 20. Only the league that was closest before is
  // announced, but the closest locked one moves on past both.
  EXPECT_EQ(_trace.Take(), "Unlocked(Professional)");
  EXPECT_EQ(Leagues().ClosestLockedLeagueId, LeagueId::Fantastic);

  // The value is the number of levels gained: 21 + 9 = 30, just enough for Fantastic.
  GameClient::ExperienceGained.Raise(uint8_t{9});
  EXPECT_EQ(_trace.Take(), "Unlocked(Fantastic)");
  EXPECT_EQ(Leagues().RequiredLevelToClosestLeague, 0);
  GameClient::ExperienceGained.Raise(uint8_t{0});
  EXPECT_EQ(_trace.Take(), "");
  // A level set lower closes leagues again, and announces none.
  ChangeLevel(7);
  EXPECT_EQ(_trace.Take(), "");
  EXPECT_EQ(Leagues().ClosestLockedLeagueId, LeagueId::Professional);
}

TEST_F(LeaguesControllerTest, AnOpenedLeagueShowsItsNoticeAndBadgeUntilTheSelectPanelOpens) {
  ChangeLevel(10);
  EXPECT_TRUE(LeaguesController::IsNewLeagueNotificationsInShow);
  ASSERT_TRUE(RunUntilShown("GeneralInformationNotification"));
  RunSeconds(1);
  // Level 10 meets the requirements of both Novice and Professional; the notice names Novice, the
  // closer one.
  EXPECT_THAT(TextOf("GeneralInformationNotification"),
              testing::HasSubstr("The Novice league is open to you now."));

  Nav::Panel()->ChangePanel(ContentType::CampaignMapPanel, PanelTransitionType::None);
  RunSeconds(1);
  // Moving to some other panel does not take the badge away.
  EXPECT_TRUE(LeaguesController::IsNewLeagueNotificationsInShow);
  Nav::Panel()->ActiveViewChanged.Raise(ContentType::LeagueSelectPanel, ContentParams());
  EXPECT_FALSE(LeaguesController::IsNewLeagueNotificationsInShow);
}

TEST_F(LeaguesControllerTest, ALeagueThatIsNotAvailableOpensQuietly) {
  Client::GameConfig.Leagues.At(LeagueId::Novice).IsAvailable = false;
  ChangeLevel(9);
  // The event is raised for an unavailable league too; only the notice is left out.
  EXPECT_EQ(_trace.Take(), "Unlocked(Novice)");
  RunSeconds(2);
  EXPECT_FALSE(Shows("GeneralInformationNotification"));
  Client::GameConfig.Leagues.At(LeagueId::Novice).IsAvailable = true;
  Client::GameConfig.Leagues.At(LeagueId::Professional).IsAvailable = false;
  // Novice is already open, so this step opens Professional alone, which sets no badge while it is
  // unavailable.
  ChangeLevel(10);
  EXPECT_EQ(_trace.Take(), "Unlocked(Professional)");
  EXPECT_FALSE(LeaguesController::IsNewLeagueNotificationsInShow);
  RunSeconds(2);
  EXPECT_FALSE(Shows("GeneralInformationNotification"));
}

}  // namespace
}  // namespace zubo
