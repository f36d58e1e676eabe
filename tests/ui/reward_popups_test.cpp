/*
 * Checks the popups that hand out rewards: the daily calendar, the hourly button on the store's
 * banana page, and the list of unclaimed rewards. A test sets the claim state in the cached
 * account or builds the rewards itself, opens a popup, claims, and compares the balance before and
 * after. The backend keeps its own record of claims, so a claim that the cache allows can still be
 * refused.
 */
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "menus_fixture.h"
#include "progression/rewards/hourly_reward_manager.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

using namespace std::chrono_literals;
using enum ContentType;

class RewardPopupsTest : public MenusTest {
 protected:
  void SetUp() override {
    // Set before MenusTest::SetUp, which launches the game, so that the setting holds from the
    // start.
    Backend().Settings().MakesOffers = false;
    MenusTest::SetUp();
  }

  void OpenBananaPage() {
    Show(StorePopupParams(StoreTab::Banana, LeagueId::Amateur, NavigationType::Queue));
    RunSeconds(1);
  }
};

TEST_F(RewardPopupsTest, DaysBeforeTodayAreClaimedTodayIsPreviewedAndARefusedClaimStillCloses) {
  CachedAccount().DailyRewardDay = 5;
  Show(PopupParams(DailyRewardPopup, NavigationType::Stack));
  struct Case {
    const char* Day;
    const char* Status;
    bool IsCollected;
  };
  // With 5 days claimed, today is day 6; the day after reads "Tomorrow" and later ones their
  // number.
  for (const Case& day : {Case{"Day1", "Claimed", true}, Case{"Day5", "Claimed", true},
                          Case{"Day6", "Today", false}, Case{"Day7", "Tomorrow", false},
                          Case{"Day8", "Day 8", false}, Case{"Day15", "Day 15", false}}) {
    const std::string cell = fmt::format("DailyRewardPopup/{}", day.Day);
    EXPECT_EQ(TextOf(cell + "/Status"), day.Status) << day.Day;
    EXPECT_EQ(Shows(cell + "/Collected"), day.IsCollected) << day.Day;
  }
  EXPECT_EQ(TextOf("Preview/Amount"), "300") << "the sixth day gives experience";
  EXPECT_EQ(TextOf("Preview/Status"), "Today");

  // A newcomer's first day has not come yet, so the game client refuses the claim itself.
  const uint32_t bananas = Held().Currency.Soft;
  TapAndWait("ClaimButton", 2);
  EXPECT_FALSE(Shows("DailyRewardPopup"));
  EXPECT_EQ(Held().Currency.Soft, bananas);
  EXPECT_EQ(Client::AccountInfo.DailyRewardDay, 5);
}

TEST_F(RewardPopupsTest, ACalendarShorterThanFifteenDaysShowsTheDaysThatItHas) {
  Client::GameConfig.DailyRewards.resize(12);
  // 13 claimed days make today day 14, past the 12 that are left, so there is nothing to preview.
  CachedAccount().DailyRewardDay = 13;
  Show(PopupParams(DailyRewardPopup, NavigationType::Stack));
  ASSERT_TRUE(Shows("DailyRewardPopup"));
  EXPECT_TRUE(Shows("DailyRewardPopup/Day12"));
  EXPECT_FALSE(Shows("DailyRewardPopup/Day13"));
  EXPECT_FALSE(Shows("DailyRewardPopup/Preview")) << "today is a day that it lacks";
}

TEST_F(RewardPopupsTest, TheHourlyRewardCountsDownFromTheServerClockAndIsClaimedOnce) {
  int readyCount = 0;
  HourlyRewardManager::HourlyRewardReady.Subscribe(Forever, [&readyCount] { ++readyCount; });
  CachedAccount().HourlyRewardLastClaimedOn = Client::ServerTimeNow() - 30min;
  OpenBananaPage();
  const std::string first = TextOf("HourlyRewardButton");
  // Thirty minutes of the hour remain, less the two seconds or so that opening the page takes;
  // either text is accepted.
  EXPECT_TRUE(first == "29:59" || first == "29:58") << first;
  RunSeconds(2);
  EXPECT_NE(TextOf("HourlyRewardButton"), first);
  EXPECT_FALSE(CanTap("HourlyRewardButton"));
  EXPECT_EQ(readyCount, 0);
  Nav::Popup()->Close();
  RunSeconds(1);

  // The earliest possible time makes the reward long overdue, and readiness is announced once.
  CachedAccount().HourlyRewardLastClaimedOn = DateTime::MinValue();
  OpenBananaPage();
  EXPECT_EQ(TextOf("HourlyRewardButton"), "READY!");
  EXPECT_EQ(readyCount, 1);
  const uint32_t bananas = Held().Currency.Soft;
  TapAndWait("HourlyRewardButton", 2);
  EXPECT_EQ(Held().Currency.Soft,
            bananas + HourlyRewardManager::CalculateHourlyReward(Client::PlayerProfile.Level));
  EXPECT_FALSE(CanTap("HourlyRewardButton"));

  // The server remembers the claim that the cache forgot, and refuses: the button stays usable.
  Nav::Popup()->Close();
  RunSeconds(1);
  CachedAccount().HourlyRewardLastClaimedOn = DateTime::MinValue();
  OpenBananaPage();
  TapAndWait("HourlyRewardButton", 2);
  EXPECT_TRUE(CanTap("HourlyRewardButton"));
  // `bananas` dates from before the first claim, so one reward in the sum shows that the second
  // claim added nothing.
  EXPECT_EQ(Held().Currency.Soft,
            bananas + HourlyRewardManager::CalculateHourlyReward(Client::PlayerProfile.Level));
}

TEST(HourlyRewardManagerTest, TimeLeftShowsHoursAndMinutesOrMinutesAndSeconds) {
  // From 3600 on the text is hours and minutes: 3725 s is 1 h 2 min 5 s and loses the 5. Below
  // that it is minutes and seconds, so 125 gives 02:05.
  for (const auto& [seconds, text] : std::vector<std::pair<int, std::string>>{
           {3725, "01:02"}, {3600, "01:00"}, {125, "02:05"}, {59, "00:59"}, {0, "00:00"}}) {
    EXPECT_EQ(HourlyRewardManager::SecToString(seconds), text) << seconds;
  }
}

TEST_F(RewardPopupsTest, AFailedClaimKeepsTheRowsAndTheRewardsAreAppliedOnceWhenItSucceeds) {
  OrderedMap<UnclaimedRewardKey, Reward> kept;
  // One entry with two currencies makes two rows, one for each.
  kept.Add({RewardSource::Leaderboard, 20, 1}, Reward(Currency{.Soft = 70, .Hard = 3}));
  Show(UnclaimedRewardsPopupParams(kept));
  ASSERT_TRUE(Shows("UnclaimedRewardsPopup"));
  EXPECT_EQ(ui::FindVisible("UnclaimedRewardItem").size(), 2U);
  EXPECT_EQ(TextOf("UnclaimedRewardItem/Source"), "Novice League");
  EXPECT_FALSE(Shows("SliderScroller")) << "fewer than five rows";

  // The first answer is a failure: the popup stays, and hears no later reply to that claim.
  const Resource before = Held();
  bool hasFailed = false;
  Find("ClaimAllButton").Get<ui::Button>().Clicked.Subscribe(Forever, [&hasFailed] {
    // exchange returns the old value: the first click gets false and raises the failure, later
    // ones get true and leave the answer to the backend.
    if (std::exchange(hasFailed, true)) return;
    GameClient::AllUnclaimedRewardsClaimed.Raise(OpResult::Fail, nullptr);
  });
  Tap("ClaimAllButton");
  RunSeconds(2);
  EXPECT_TRUE(Shows("UnclaimedRewardsPopup"));
  EXPECT_EQ(TakeNotice(), "Not claimed / The rewards could not be claimed. Try again in a moment.");
  EXPECT_EQ(Held().Currency.Soft, before.Currency.Soft);

  // The backend keeps nothing for this player, so the claim succeeds with nothing more: the rows
  // shown are what the cache takes, once.
  TapAndWait("ClaimAllButton", 2);
  EXPECT_FALSE(Shows("UnclaimedRewardsPopup"));
  // Applied twice, the entry would add 140 bananas and 6 crystals.
  EXPECT_EQ(Held().Currency.Soft, before.Currency.Soft + 70);
  EXPECT_EQ(Held().Currency.Hard, before.Currency.Hard + 3);
}

TEST_F(RewardPopupsTest, FiveRowsOrMoreShowTheSliderWhichScrollsTheList) {
  OrderedMap<UnclaimedRewardKey, Reward> kept;
  // Rank starts at 1, so Hard is never 0; three entries of two currencies give six rows, enough
  // for the slider.
  for (uint8_t rank = 1; rank <= 3; ++rank) {
    kept.Add({RewardSource::Leaderboard, 10, rank}, Reward(Currency{.Soft = 10, .Hard = rank}));
  }
  Show(UnclaimedRewardsPopupParams(kept));
  ASSERT_TRUE(Shows("SliderScroller"));
  Tap("SliderScroller");
  // The value is set outright, so the result does not hang on where the tap landed. 1 is the end
  // of the list, position 0.
  Find("SliderScroller").Get<ui::Slider>().SetValue(1);
  RunSeconds(1);
  EXPECT_TRUE(Shows("RewardList"));
  EXPECT_LT(Find("RewardList").Get<ui::ScrollView>().NormalizedPosition().y, 0.01f);
}

}  // namespace
}  // namespace zubo
