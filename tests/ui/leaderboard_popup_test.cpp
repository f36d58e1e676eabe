/*
 * Runs the leaderboard popup against the test backend: its tabs, its rows, a reply for another
 * league and a backend that does not answer. Every test starts from a level 12 player with no
 * popup open and opens the popup through the navigation itself. Replies arrive while time runs, so
 * the tests let seconds pass or wait for a row before they look.
 */
#include "engine/ui/list_view.h"
#include "menus_fixture.h"
#include "progression/leaderboard_controller.h"
#include "progression/ui_controller.h"
#include "ui/popups/leaderboard/leaderboard_popup_view.h"
#include "ui_framework/navigation/loading_overlay.h"

namespace zubo {
namespace {

class LeaderboardPopupTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    Backend().Settings().MakesOffers = false;
    SetLevel(12);
    RunSeconds(5);
    Nav::Notification()->EmptyQueue();
    // The queue is emptied before the open popup is closed, so that no waiting popup takes its
    // place.
    Nav::Popup()->EmptyQueue();
    if (Nav::Popup()->ActivePopupView()) Nav::Popup()->Close();
    RunSeconds(2);
  }

  void Open() {
    Nav::Popup()->Register(ContentType::LeaderboardPopup, NavigationType::Stack);
    RunSeconds(3);
  }

  static LeaderboardPopupView& Popup() {
    return Nav::Popup()->GetDefinition<LeaderboardPopupView>();
  }
};

// One tab for each open league, in their order; the player's own league is shown first.
TEST_F(LeaderboardPopupTest, EachOpenLeagueHasATabAndTheOwnOneIsShown) {
  Open();
  ASSERT_TRUE(Shows("LeaderboardPopup"));
  // With three open leagues, tabs 0 to 2 must show and LeaderboardTab3 must not.
  int available = 0;
  for (const auto& [id, league] : Client::GameConfig.Leagues) available += league.IsAvailable;
  for (int tab = 0; tab < available; ++tab) {
    EXPECT_TRUE(Shows(fmt::format("LeaderboardPopup/LeaderboardTab{}", tab))) << tab;
  }
  EXPECT_FALSE(Shows(fmt::format("LeaderboardPopup/LeaderboardTab{}", available)));
  EXPECT_EQ(Popup().ShownLeaderboard(), Client::PlayerProfile.CurrentLeaderboard);
  ASSERT_TRUE(RunUntilShown("LeaderboardPopup/LeaderboardItem"));
  EXPECT_TRUE(Shows("LeaderboardPopup/LeaderboardItem/Line/Rank/RankCup"));
  EXPECT_FALSE(TextOf("LeaderboardPopup/TimerText").empty());
}

// A late reply for the board that was shown before leaves the rows of the new one alone.
TEST_F(LeaderboardPopupTest, OnlyTheShownLeaguesReplyFillsTheRows) {
  Open();
  Tap("LeaderboardPopup/LeaderboardTab1");
  RunSeconds(2);
  const LeaderboardId shown = Popup().ShownLeaderboard();
  // The test means something only if the tapped tab belongs to a league other than the player's
  // own.
  EXPECT_NE(shown, Client::PlayerProfile.CurrentLeaderboard);
  const int rows = Popup().GetNumberOfCells();
  // Raised by hand with empty data for the player's own league, in place of a reply that comes
  // late.
  Scene().LeaderboardController->LeaderboardResponseReceived.Raise(
      Client::PlayerProfile.CurrentLeaderboard, {}, nullptr);
  EXPECT_EQ(Popup().ShownLeaderboard(), shown);
  EXPECT_EQ(Popup().GetNumberOfCells(), rows);
}

// Without the backend the popup gives up with a message, and the back key works again.
TEST_F(LeaderboardPopupTest, ALostReplyEndsTheWaitWithAMessage) {
  StopBackend();
  RunSeconds(3);
  Open();
  EXPECT_FALSE(Shows("LeaderboardPopup"));
  EXPECT_TRUE(RunUntil([] { return ShowsText("Ranking unavailable"); }));
  EXPECT_FALSE(Scene().UiController->InGameLoadingOverlayManager->IsOpen());
  StartBackend();
  RunSeconds(15);
  // The failed attempt must not open the popup by itself once the backend is back; only a new
  // request does.
  EXPECT_FALSE(Shows("LeaderboardPopup"));
  Open();
  EXPECT_TRUE(Shows("LeaderboardPopup"));
}

TEST_F(LeaderboardPopupTest, TheOwnPictureScrollsToTheOwnRow) {
  Open();
  ASSERT_TRUE(RunUntilShown("LeaderboardPopup/LeaderboardItem"));
  Tap("LeaderboardPopup/OwnAvatarButton");
  RunSeconds(2);
  EXPECT_TRUE(Shows("OwnRankText") || Popup().GetNumberOfCells() == 0);
}

}  // namespace
}  // namespace zubo
