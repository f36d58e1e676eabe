/*
 * Plays the campaign victory panel through real navigation and compares what it announces, shows
 * and pays. SetUp fills one result, which a test may alter before OpenPanel hands it over. From
 * then on the panel's events append to the recorder vectors, and RunToTheEnd runs until the view
 * reports its animations finished. Money is judged as a difference from the balance noted in
 * SetUp, so that note has to be taken before a panel opens.
 */
#include <gmock/gmock.h>

#include "engine/ui/label.h"
#include "foundation/motion/shake_and_scale.h"
#include "match_ui/campaign/victory/campaign_victory_panel_view.h"
#include "stand_ins/ads/ad_mediation_stand_in.h"
#include "stand_ins/ads/ad_script.h"
#include "support/cached_account.h"
#include "ui/kit/push_button.h"
#include "ui/menus/avatar_view.h"
#include "ui/menus_fixture.h"

namespace zubo {
namespace {

using testing::ElementsAre;
using Victory = CampaignVictoryPanelView;

class CampaignVictoryTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    // The starting balance belongs to the fixture's account, so tests compare only the growth
    // since this point.
    _bananasBefore = Held().Currency.Soft;
    _result.MaxScore = 1003;
    _result.CurrentScore = 900;
    _result.Stars = 3;
    _result.FailCount = 4;
    _result.BananaRewardCount = 10;
    _result.InitialCollectedBananaCount = 1;
    _result.LastPlayerLevel = Client::PlayerProfile.Level;
    Victory::StarReached.Subscribe(Forever, [this](int star) { _stars.push_back(star); });
    Victory::LeveledUp.Subscribe(Forever, [this](int level) { _levels.push_back(level); });
    View().AllAnimationsFinished.Subscribe(Forever,
                                           [this](bool skipped) { _ends.push_back(skipped); });
  }

  static Victory& View() { return Nav::Panel()->GetDefinition<Victory>(); }
  // The result is unsigned: a balance below the starting one would show as a huge number, not a
  // negative one.
  uint32_t Credited() const { return Held().Currency.Soft - _bananasBefore; }

  // A failed ASSERT returns from this helper only, and the calling test runs on, so the first
  // failure in the log is the one to read.
  void OpenPanel() {
    Nav::Panel()->ChangePanel(_result);
    ASSERT_TRUE(RunUntilShown("NextButton"));
  }

  void RunToTheEnd() {
    ASSERT_TRUE(RunUntil([] { return View().IsAnimationsFinished(); }));
  }

  // The two seconds let the crossfade pass, so that a test can open the victory panel again from
  // the menu.
  void Leave() {
    Nav::Panel()->ChangePanel(ContentType::MainMenuPanel, PanelTransitionType::Crossfade);
    RunSeconds(2);
  }

  VictoryPanelParams _result;
  uint32_t _bananasBefore = 0;
  std::vector<int> _stars;
  std::vector<int> _levels;
  std::vector<bool> _ends;
};

TEST_F(CampaignVictoryTest, LightsTheStarsThatTheScorePassesAndPaysTheWholeReward) {
  struct Case {
    int Score;
    int Stars;
    std::vector<int> Lit;
  };
  // Both numbers limit the stars: 900 points light three, two or one as Stars allows, while 0
  // points light only the first even with Stars at 3. 501 is 1003 / 2 rounded down, and the second
  // star still lights there.
  const std::vector<Case> cases{
      {900, 3, {1, 2, 3}}, {900, 2, {1, 2}}, {900, 1, {1}}, {501, 2, {1, 2}}, {0, 3, {1}}};
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{} points, {} stars", each.Score, each.Stars));
    _result.CurrentScore = each.Score;
    _result.Stars = each.Stars;
    OpenPanel();
    RunToTheEnd();
    // Exchanging with an empty vector clears the recorder, so the next case does not see this
    // one's stars.
    EXPECT_EQ(std::exchange(_stars, {}), each.Lit);
    EXPECT_THAT(std::exchange(_ends, {}), ElementsAre(false));
    EXPECT_EQ(TextOf("ScoreValue"), std::to_string(each.Score));
    EXPECT_EQ(TextOf("BananaReward"), "10");
    EXPECT_EQ(TextOf("DeathCount"), "4");
    Leave();
  }
  // Five openings pay 10 each, 50 together, whatever the score or stars; the one banana in
  // InitialCollectedBananaCount changes nothing.
  EXPECT_EQ(Credited(), 10 * cases.size());
}

TEST_F(CampaignVictoryTest, CelebratesEachLevelThatIsCrossed) {
  // The result holds the level before the race and the cached profile the one after, so going from
  // 2 to 4 has to announce 3 and 4 separately.
  _result.LastPlayerLevel = 2;
  _result.CurrentExperienceOverLevel = 100;
  _result.RequiredExperienceToNextLevel = 120;
  CachedProfile().Level = 4;
  CachedAccount().Experience = 50;
  OpenPanel();
  ASSERT_TRUE(RunUntilShown("ExperienceValue"));
  // The gain is summed across the levels: 20 is what level 2 still lacked, 120 - 100, and 50 is
  // the account's experience in the level reached, which makes 356 in all.
  EXPECT_EQ(TextOf("ExperienceValue"), std::to_string(20 + 286 + 50));
  EXPECT_EQ(TextOf("LevelNumber"), "2");
  RunToTheEnd();
  EXPECT_THAT(_levels, ElementsAre(3, 4));
  EXPECT_EQ(TextOf("LevelNumber"), "4");
}

TEST_F(CampaignVictoryTest, TheFirstPressSkipsAndFreesWaitingPopups) {
  OpenPanel();
  // Registered while the sequence plays, the queued popup has to stay hidden until the press below
  // ends the wait.
  Nav::Popup()->Register(ContentType::EpisodesFinishedPopup, NavigationType::Queue);
  RunSeconds(0.2f);
  EXPECT_FALSE(Shows("EpisodesFinishedPopup"));
  Tap("NextButton");
  ASSERT_TRUE(RunUntilShown("EpisodesFinishedPopup"));
  // Escape goes to the popup on top, so the victory panel stays active; with no popup open the
  // same key leaves the panel.
  _robot.PressKey(Key::Escape);
  RunSeconds(10);
  EXPECT_EQ(TextOf("ScoreValue"), "900");
  EXPECT_EQ(TextOf("BananaReward"), "10");
  EXPECT_EQ(Nav::Panel()->ActiveType(), ContentType::CampaignVictoryPanel);
  EXPECT_THAT(_ends, ElementsAre(true));
  // A skip puts the final numbers up without raising StarReached, and the end is reported once,
  // with true for skipped.
  EXPECT_TRUE(_stars.empty());
  EXPECT_EQ(Credited(), 10);
}

// The x2 button draws the eye exactly while it may be pressed: from the end of the sequence until
// pressed, again after a video closed early, and never once the bananas are doubled.
TEST_F(CampaignVictoryTest, TheX2ButtonShakesOnlyWhileTheDoublingMayBeAskedFor) {
  const auto button = [] { return View().Host().FindDescendant("X2Button"); };
  const auto shakes = [&] { return button()->Find<ShakeAndScale>()->IsEnabled(); };
  const auto caption = [&] {
    return button()->FindDescendant("Caption")->Find<ui::Label>()->FontSize();
  };
  OpenPanel();
  EXPECT_FALSE(shakes());
  EXPECT_EQ(caption(), 80);
  RunToTheEnd();
  EXPECT_TRUE(shakes());

  AdScript closeEarly;
  closeEarly.CloseNextEarly = true;
  AdScript::Change(closeEarly);
  Tap("X2Button");
  EXPECT_FALSE(shakes());
  ASSERT_TRUE(RunUntilShown("AdPlaceholder"));
  // Waits for the video to close by itself; the shaking returns because no reward was earned and
  // the doubling may be asked for again.
  ASSERT_TRUE(RunUntil(shakes));
  EXPECT_EQ(caption(), 80);

  AdScript::Change({});
  Tap("X2Button");
  ASSERT_TRUE(RunUntilShown("AdPlaceholder"));
  // One second beyond the rewarded length, so that the close button is tapped only after the video
  // has run in full.
  RunSeconds(AdMediationStandIn::RewardedVideoSeconds + 1);
  Tap("AdPlaceholder/CloseButton");
  ASSERT_TRUE(RunUntil([] { return !Shows("AdPlaceholder"); }));
  RunSeconds(2);
  EXPECT_FALSE(shakes());
  EXPECT_EQ(caption(), 60);
  EXPECT_EQ(TextOf("DoubledReward"), "20");
}

TEST_F(CampaignVictoryTest, LeavingEarlyStillCreditsTheBananas) {
  OpenPanel();
  _robot.PressKey(Key::Escape);
  // Long enough for a sequence still running behind the map to report its end, so the empty _ends
  // below shows that leaving stopped it.
  RunSeconds(10);
  EXPECT_TRUE(Shows("CampaignMapPanel"));
  EXPECT_TRUE(_ends.empty());
  EXPECT_EQ(Credited(), 10);
}

TEST_F(CampaignVictoryTest, AnAccountFreshFromTheServerIsNotCreditedAgain) {
  OpenPanel();
  // The reconnect comes while the sequence is still running; the balance has to finish where it
  // began, not 10 higher.
  Client::Game()->ReConnect(true);
  RunToTheEnd();
  EXPECT_EQ(Credited(), 0);
}

TEST_F(CampaignVictoryTest, ListsThePlayerAndFriendsButNoStrangers) {
  CachedSocial().AddFriend({.UserId = 7, .UserName = "mira", .IsVip = true});
  // User 7 is a friend and user 8 is not, so three entries give two rows, with mira's 1040 above
  // the player's 900.
  _result.FriendProgresses = {{7, {.DeathCount = 2, .Score = 1040}},
                              {8, {.Score = 1}},
                              {Client::PlayerProfile.UserId, {.Score = 900}}};
  OpenPanel();
  RunToTheEnd();
  Screenshot("victory_friends");
  EXPECT_EQ(ui::FindVisible("HighScore").size(), 2);
  EXPECT_EQ(TextOf("HighScore[1]/Name"), "mira");
  EXPECT_EQ(TextOf("HighScore[2]/Score"), "900");
  EXPECT_FALSE(Shows("NoFriends"));

  Leave();
  // The player's own entry goes too, so the second opening must also drop the rows left by the
  // first.
  _result.FriendProgresses.clear();
  OpenPanel();
  RunToTheEnd();
  EXPECT_FALSE(Shows("HighScore"));
  EXPECT_TRUE(Shows("NoFriends"));
}

TEST_F(CampaignVictoryTest, OffersTheConnectButtonAtTheEndWhileTheNetworkIsNotLinked) {
  OpenPanel();
  RunToTheEnd();
  ASSERT_TRUE(Shows("FacebookButton"));
  EXPECT_TRUE(Find("FacebookButton").Get<kit::PushButton>().IsInteractable());
}

TEST_F(CampaignVictoryTest, OnlyTheLinkedUserSeesFriendsInTheirSocialPictures) {
  PlayerProfile own = Client::PlayerProfile;
  own.PlatformUserId = "p-1";
  own.UseProfilePic = true;
  EXPECT_TRUE(AvatarView::ShowsSocialPicture(own));
  own.UseProfilePic = false;
  EXPECT_FALSE(AvatarView::ShowsSocialPicture(own));
  const PlayerProfile friendProfile{
      .UserId = 7, .PlatformUserId = "p-7", .UserName = "mira", .UseProfilePic = true};
  // This profile has a platform id and the flag set, just like the accepted one above, so it is
  // refused for belonging to another user.
  EXPECT_FALSE(AvatarView::ShowsSocialPicture(friendProfile));
}

}  // namespace
}  // namespace zubo
