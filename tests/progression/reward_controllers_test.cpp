/*
 * Checks when the daily reward calendar and the rewards put aside by the server come up as popups
 * in the launched main scene. The tests change the cached account first and then raise the event
 * that makes the game look at it, so the order of these two steps matters. Each then lets the
 * scene run and looks at both the popup queue and the screen. The main menu is the gate for most
 * of this: a popup that is due waits until the menu is open and free.
 */
#include "progression/account_conversion_controller.h"
#include "race/zubo.h"
#include "server_client/game_client.h"
#include "support/cached_account.h"
#include "support/main_scene_test.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

using namespace std::chrono_literals;
using enum ContentType;

class RewardControllersTest : public MainSceneTest {
 protected:
  void SetUp() override {
    // Set before Launch, so that no offer popup gets in among the popups that these tests wait
    // for.
    Backend().Settings().MakesOffers = false;
    Launch();
    RunSeconds(1);
  }

  // As the game client takes in the server's push: into the account, then the event.
  static void PutAside(uint8_t rank, uint32_t bananas) {
    // The rank is part of the key, so calls with different ranks put aside separate rewards.
    const UnclaimedRewardKey key{RewardSource::Leaderboard, 20, rank};
    CachedAccount().UnclaimedRewards.Add(key, Reward(Currency{.Soft = bananas}));
    GameClient::UnclaimedRewardGiven.Raise({key, Reward(Currency{.Soft = bananas})});
  }

  // Covers both places where the popup can be, queued or on screen; looking at just one would miss
  // the other.
  static bool IsDailyRewardWaiting() {
    return Nav::Popup()->ExistsInQueue(DailyRewardPopup) ||
           Nav::Popup()->ActiveType() == DailyRewardPopup;
  }
};

TEST_F(RewardControllersTest, TheCalendarOpensOnceWhenADayHasPassedSinceTheLastClaim) {
  CachedAccount().DailyRewardLastClaimedOn = Client::ServerTime() - 23h;
  ZuBo::GameReady.Raise();
  RunSeconds(1);
  EXPECT_FALSE(IsDailyRewardWaiting());

  // The limit is a full day and includes it: 23 hours were too few, exactly 24 are enough. Two
  // events in a row must still give one popup, with none queued behind it.
  CachedAccount().DailyRewardLastClaimedOn = Client::ServerTime() - 24h;
  ZuBo::GameReady.Raise();
  ZuBo::GameReady.Raise();
  RunSeconds(1);
  ASSERT_TRUE(Shows("DailyRewardPopup"));
  EXPECT_FALSE(Nav::Popup()->ExistsInQueue(DailyRewardPopup));
  ZuBo::GameReady.Raise();
  EXPECT_FALSE(Nav::Popup()->ExistsInQueue(DailyRewardPopup)) << "nor while it is on show";

  Nav::Popup()->Close();
  RunSeconds(2);
  EXPECT_FALSE(IsDailyRewardWaiting());
}

TEST_F(RewardControllersTest,
       ARestartAfterAnAccountConversionOffersNothingButTheNextReadinessDoes) {
  Client::Game()->ResetDailyReward();
  RunSeconds(1);
  bool hasRestarted = false;
  AccountConversionController::GameRestartedAfterAuthentication.Subscribe(
      Forever, [&hasRestarted] { hasRestarted = true; });
  GameClient::ForcedToReLoginAndRestart.Raise();
  ASSERT_TRUE(RunUntil([&] { return hasRestarted; }));
  RunSeconds(3);
  // Makes sure that the calendar really is due; otherwise its absence in the next line would prove
  // nothing.
  ASSERT_LE(Client::AccountInfo.DailyRewardLastClaimedOn, Client::ServerTime() - 24h);
  EXPECT_FALSE(IsDailyRewardWaiting());

  ZuBo::GameReady.Raise();
  RunSeconds(1);
  EXPECT_TRUE(Shows("DailyRewardPopup"));
}

TEST_F(RewardControllersTest, APutAsideRewardShowsWhileTheMainMenuIsOpenAndWaitsForItOtherwise) {
  PutAside(1, 40);
  RunSeconds(1);
  ASSERT_TRUE(Shows("UnclaimedRewardsPopup"));
  EXPECT_TRUE(Client::AccountInfo.UnclaimedRewards.empty()) << "the popup took them over";
  Nav::Popup()->Close();
  RunSeconds(1);

  // Gone from the menu, a second reward waits for it to open again.
  EnsurePanel(ItemsPanel);
  Nav::Panel()->ChangePanel(ItemsPanel, PanelTransitionType::None);
  RunSeconds(1);
  PutAside(2, 25);
  RunSeconds(1);
  EXPECT_FALSE(Nav::Popup()->ExistsInQueue(UnclaimedRewardsPopup));
  Nav::Panel()->ChangePanel(MainMenuPanel, PanelTransitionType::None);
  RunSeconds(2);
  EXPECT_TRUE(Shows("UnclaimedRewardsPopup"));
  // Only the second reward is listed: the 40 went with the first popup, so the two are not added
  // up.
  EXPECT_EQ(TextOf("UnclaimedRewardItem/Amount"), "25");
}

TEST_F(RewardControllersTest, APrizePutAsideWhileTheBoardIsOnShowWaitsUntilItCloses) {
  Nav::Popup()->Register(LeaderboardPopup, NavigationType::Stack);
  ASSERT_TRUE(RunUntil([] { return Nav::Popup()->ActiveType() == LeaderboardPopup; }));
  PutAside(1, 40);
  RunSeconds(2);
  // The main menu is the open panel here, so it is the leaderboard popup alone that holds the
  // prize back.
  EXPECT_FALSE(Nav::Popup()->ExistsInQueue(UnclaimedRewardsPopup)) << "not even queued";
  EXPECT_EQ(Nav::Popup()->ActiveType(), LeaderboardPopup);

  Nav::Popup()->Close();
  RunSeconds(2);
  EXPECT_TRUE(Shows("UnclaimedRewardsPopup"));
  EXPECT_EQ(TextOf("UnclaimedRewardItem/Amount"), "40");
}

TEST_F(RewardControllersTest, OnAFirstSessionTheCalendarWaitsForTheMainMenuToOpenAgain) {
  Scene().IsFirstSession = true;
  // At 25 hours the reward is overdue, so only the first-session flag can be what keeps the
  // calendar away.
  CachedAccount().DailyRewardLastClaimedOn = Client::ServerTime() - 25h;
  ZuBo::GameReady.Raise();
  RunSeconds(1);
  EXPECT_FALSE(IsDailyRewardWaiting()) << "the menu is open already";

  EnsurePanel(ItemsPanel);
  Nav::Panel()->ChangePanel(ItemsPanel, PanelTransitionType::None);
  RunSeconds(1);
  EXPECT_FALSE(IsDailyRewardWaiting());
  Nav::Panel()->ChangePanel(MainMenuPanel, PanelTransitionType::None);
  RunSeconds(1);
  EXPECT_TRUE(Shows("DailyRewardPopup"));
}

}  // namespace
}  // namespace zubo
