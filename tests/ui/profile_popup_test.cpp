/*
 * Covers the profile popup from request to close, and the static helpers behind its texts and
 * achievements list. AddPlayer writes an account straight to the backend; Request asks the
 * controller for it and waits for the reply. The controller handles one profile at a time, as
 * IsBusy tells, so a test has to close one popup before it asks for the next.
 */
#include "backend/accounts/new_account.h"
#include "backend/local_backend.h"
#include "backend/servers/turn.h"
#include "engine/core/enum.h"
#include "engine/ui/list_view.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "menus_fixture.h"
#include "progression/profiles/detailed_profile_controller.h"
#include "server_client/utilities/time_utility.h"
#include "ui/popups/profile/achievements_tab_view.h"
#include "ui/popups/profile/profile_tab_view.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

class ProfilePopupTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    RunSeconds(5);
    // The queues are emptied before the open popup closes, so that nothing waiting in them takes
    // its place.
    Nav::Notification()->EmptyQueue();
    Nav::Popup()->EmptyQueue();
    if (Nav::Popup()->ActivePopupView()) Nav::Popup()->Close();
    RunSeconds(2);
  }

  static DetailedProfileController& Profiles() { return *Scene().DetailedProfileController; }

  // Another account on the backend, with the name and level given.
  int64_t AddPlayer(const std::string& name, uint8_t level) {
    backend::UserId id = 0;
    // Run has to finish the lambda before it returns, since `id` is filled in there and would
    // otherwise still be 0.
    backend::Turn::Run(Backend().Realm(), [&](backend::Turn& turn) {
      id = turn.Database().NewUserId();
      backend::Account account =
          backend::NewAccount(id, turn.Realm().Config, turn.Now(), turn.Random());
      account.Profile.UserName = name;
      account.Profile.Level = level;
      // The popup tells this as "3 hr ago": the fraction is dropped.
      account.Profile.LastSeenAt = turn.Now() - TimeSpan::FromHours(3.4);
      turn.Database().Save(account);
    });
    return id;
  }

  void Request(int64_t userId, std::function<void(bool)> callback = {}) {
    Profiles().RequestProfileDetailsToShowById(userId, std::move(callback));
    RunSeconds(2);
  }
};

TEST_F(ProfilePopupTest, TheOwnProfileOpensAtOnceWithoutAskingTheServer) {
  int replies = 0;
  Trackable listener;
  GameClient::DetailedPlayerProfileReceived.Subscribe(
      &listener, [&replies](OpResult, const DetailedPlayerProfile*) { ++replies; });
  Tap("MainMenuPanel/ProfileButton");
  RunSeconds(2);
  ASSERT_TRUE(Shows("ProfilePopup"));
  EXPECT_EQ(TextOf("ProfilePopup/UserName"), Client::PlayerProfile.UserName);
  EXPECT_FALSE(Shows("ProfilePopup/InviteButton"));
  EXPECT_EQ(replies, 0);
}

// While one profile is asked for or shown, others are dropped; the caller's callback runs before
// the controller takes the next.
TEST_F(ProfilePopupTest, OneProfileAtATimeAndTheCallerHearsItClose) {
  const int64_t kiki = AddPlayer("kiki", 7);
  const int64_t momo = AddPlayer("momo", 9);
  // Called without the wait in Request, so that momo is asked for while kiki's reply is still due.
  // Here `_outcomes` holds IsBusy at the moment of the callback, not a result.
  Profiles().RequestProfileDetailsToShowById(
      kiki, [this](bool) { _outcomes.push_back(Profiles().IsBusy()); });
  Profiles().RequestProfileDetailsToShowById(momo);
  RunSeconds(2);
  ASSERT_TRUE(Shows("ProfilePopup"));
  EXPECT_EQ(TextOf("ProfilePopup/UserName"), "kiki");
  EXPECT_EQ(TextOf("ProfilePopup/LevelText"), "Level 7");
  EXPECT_EQ(TextOf("ProfilePopup/LastSeenText"), "Last online 3 hr ago");
  EXPECT_TRUE(Shows("ProfilePopup/InviteButton"));
  Request(momo);
  EXPECT_EQ(TextOf("ProfilePopup/UserName"), "kiki");

  TapAndWait("ProfilePopup/CloseButton");
  ASSERT_EQ(_outcomes.size(), 1U);
  EXPECT_TRUE(_outcomes[0]);
  EXPECT_FALSE(Profiles().IsBusy());
  // The two dropped requests were not kept for later: momo has to be asked for again.
  Request(momo);
  EXPECT_EQ(TextOf("ProfilePopup/UserName"), "momo");
}

TEST_F(ProfilePopupTest, AnUnknownPlayerOrALostReplyShowsNothingAndFreesTheController) {
  Request(987654321);
  EXPECT_FALSE(Shows("ProfilePopup"));
  EXPECT_FALSE(Profiles().IsBusy());

  // Lost on the way, and asked for while offline.
  const int64_t kiki = AddPlayer("kiki", 7);
  Profiles().RequestProfileDetailsToShowById(kiki);
  // No time runs between the request and the stop, so the reply is lost. The controller must free
  // itself within three seconds.
  StopBackend();
  RunSeconds(3);
  EXPECT_FALSE(Profiles().IsBusy());
  // Offline, the request ends within the call itself; no time passes before the check.
  Profiles().RequestProfileDetailsToShowById(kiki);
  EXPECT_FALSE(Profiles().IsBusy());
  StartBackend();
  RunSeconds(15);
  EXPECT_FALSE(Shows("ProfilePopup"));
  Request(kiki);
  EXPECT_TRUE(Shows("ProfilePopup"));
}

TEST_F(ProfilePopupTest, InvitingAPlayerHidesTheButtonForGood) {
  const int64_t kiki = AddPlayer("kiki", 7);
  Request(kiki);
  TapAndWait("ProfilePopup/InviteButton", 2);
  EXPECT_FALSE(Shows("ProfilePopup/InviteButton"));
  TapAndWait("ProfilePopup/CloseButton");
  // A second request shows the profile anew, so the invitation has to be remembered beyond the
  // first showing.
  Request(kiki);
  EXPECT_FALSE(Shows("ProfilePopup/InviteButton"));
}

TEST(ProfileTabTest, SpansAreToldInTheirLargestUnit) {
  using Amount = ProfileTabView::Amount;
  const struct {
    TimeSpan Away;
    Amount Expected;
  } cases[] = {
      {TimeSpan::FromDays(400), {1, "Time/Year"}},
      {TimeSpan::FromDays(3) + TimeSpan::FromHours(5), {3, "Time/Day"}},
      {TimeSpan::FromHours(3) + TimeSpan::FromMinutes(20), {3, "Time/Hour"}},
      {TimeSpan::FromMinutes(59), {59, "Time/Minute"}},
      {TimeSpan::FromSeconds(40), {40, "Time/Second"}},
  };
  for (const auto& test : cases) EXPECT_EQ(ProfileTabView::LastOnline(test.Away), test.Expected);
  // Hours are cut, not rounded: 2.9 gives 2, and half an hour is told as 30 minutes.
  EXPECT_EQ(ProfileTabView::TotalPlayed(0.5), (Amount{30, "Time/Minute"}));
  EXPECT_EQ(ProfileTabView::TotalPlayed(2.9), (Amount{2, "Time/Hour"}));
  // Stages count from 1 to 12 within an episode: 12 stays 12, 13 begins the next at 1, and 0 stays
  // 0.
  EXPECT_EQ(ProfileTabView::EpisodeStage(0), 0);
  EXPECT_EQ(ProfileTabView::EpisodeStage(12), 12);
  EXPECT_EQ(ProfileTabView::EpisodeStage(13), 1);
}

TEST_F(ProfilePopupTest, AchievementsAreGroupedByTierFiveToARow) {
  OrderedMap<AchievementId, uint8_t> progresses;
  const AchievementId tierThree[] = {AchievementId::LevelUp,       AchievementId::Die,
                                     AchievementId::CollectBanana, AchievementId::UsePowerUps,
                                     AchievementId::SendEmoji,     AchievementId::SpendBanana,
                                     AchievementId::OpenCardPack};
  for (const AchievementId id : tierThree) progresses.Add(id, 3);
  progresses.Add(AchievementId::HaveFriends, 5);
  const auto data = AchievementsTabView::BuildScrollData(progresses, "kiki");
  // The higher tier comes first: tier 5 has its header at 3 and one row at 5, tier 3 its header at
  // 7 and rows at 9 and 10, since seven achievements split into 5 and 2. The title adds up the
  // tiers, 7 * 3 + 5 = 26, out of 36 * 5 = 180.
  ASSERT_EQ(data.size(), 11U);
  EXPECT_EQ(std::get<TitleData>(data[0]).TitleText, "Achievements reached: 26/180");
  EXPECT_EQ(std::get<HeaderData>(data[3]), (HeaderData{1, 36, 5}));
  EXPECT_EQ(std::get<AchievementRowData>(data[5]).Achievements.size(), 1U);
  EXPECT_EQ(std::get<HeaderData>(data[7]), (HeaderData{7, 36, 3}));
  EXPECT_EQ(std::get<AchievementRowData>(data[9]).Achievements.size(), 5U);
  EXPECT_EQ(std::get<AchievementRowData>(data[10]).Achievements.size(), 2U);

  const auto none = AchievementsTabView::BuildScrollData({}, "kiki");
  ASSERT_EQ(none.size(), 2U);
  EXPECT_EQ(std::get<AchievementPaddingData>(none[0]).Padding, 275);
  EXPECT_EQ(std::get<TitleData>(none[1]).TitleText, "kiki has no achievements yet");
}

// The bar shows only for a list longer than its view; dragged, it moves the list, and scrolled, the
// list moves it.
TEST_F(ProfilePopupTest, TheAchievementsBarShowsForALongListAndFollowsIt) {
  const auto values = engine::ValuesOf<AchievementId>();
  for (const size_t count : {3, 15}) {
    SCOPED_TRACE(count);
    DetailedPlayerProfile profile;
    profile.PlayerProfile.UserId = 4242;
    profile.PlayerProfile.UserName = "kiki";
    // Counting from 1 leaves out the enum's first value. At five to a row, 3 fill one row and 15
    // fill three.
    for (size_t index = 1; index <= count; ++index)
      profile.AchivementProgresses.Add(values[index], 1);
    Nav::Popup()->Register(ProfilePopupParams(profile, NavigationType::Queue));
    RunSeconds(2);
    TapAndWait("ProfilePopup/AchievementsTab", 1);
    const bool isLong = count > 5;
    ASSERT_EQ(Shows("ProfilePopup/SliderScroller"), isLong);
    if (isLong) {
      auto& list = Find("ProfilePopup/Achievements").Get<ui::ListView>();
      auto& slider = Find("ProfilePopup/SliderScroller").Get<ui::Slider>();
      // Position and slider run opposite ways: 0 is the list's end and the slider's 1, so value =
      // 1 - position. Dragging the knob up by 300 therefore lowers the value.
      list.View().SetNormalizedPosition(ui::Axis::Y, 0);
      RunFrames(2);
      EXPECT_NEAR(slider.Value(), 1, 0.01);
      Drag("ProfilePopup/SliderScroller/Knob", {0, 300});
      RunFrames(2);
      EXPECT_LT(slider.Value(), 0.9);
      EXPECT_NEAR(list.View().NormalizedPosition().y, 1 - slider.Value(), 0.01);
    }
    // Registered as Queue, the next profile would wait behind this one if it stayed open.
    TapAndWait("ProfilePopup/CloseButton");
  }
}

}  // namespace
}  // namespace zubo
