// The quest and achievement controllers in the real main scene, on the real backend.
#include "engine/text/localization.h"
#include "models/messages/reward_messages.h"
#include "progression/quests/achievement_controller.h"
#include "progression/quests/quest_controller.h"
#include "server_client/game_client.h"
#include "support/cached_account.h"
#include "support/event_trace.h"
#include "support/main_scene_test.h"
#include "ui/kit/push_button.h"
#include "ui/popups/quests/daily_quest_panel_view.h"
#include "ui_framework/params/popup_params.h"

namespace zubo {
namespace {

using namespace std::chrono_literals;

// Each test starts from a launched main scene and uses the controllers that scene holds; a test
// that needs a controller with another past builds its own.
class QuestControllersTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    Launch();
  }

  static QuestController& Quests() { return *Scene().QuestController; }
  static AchievementController& Achievements() { return *Scene().AchievementController; }

  // The yardstick for DailyQuestTimer: worked out anew from the expiry and the server's time at
  // each call, so it cannot drift as a running countdown can. It turns negative once the set has
  // expired.
  static double ServerMillisecondsLeft() {
    return (Client::AccountInfo.DailyQuest.ExpiresOn - Client::ServerTimeNow()).TotalMilliseconds();
  }
};

TEST_F(QuestControllersTest, TimeAwayIsTakenOffTheDayOnlyOnce) {
  RunSeconds(2);
  ZuBo::GameFocusChanged.Raise(false, 0);
  // The clock moves on by the same ten minutes that the returning focus event reports as 600
  // seconds. Were they taken off twice, the timer would be 600'000 ms short, far outside the
  // tolerance of 2'000.
  _clock.SetUtc(Clock::UtcNow() + 10min);
  ZuBo::GameFocusChanged.Raise(true, 600);
  RunSeconds(3);
  EXPECT_NEAR(Quests().DailyQuestTimer(), ServerMillisecondsLeft(), 2'000);
}

// As after a login to an account that had no set yet: the set comes with a later login.
TEST_F(QuestControllersTest, ASetThatComesAfterAReturnToTheGameIsCountedDown) {
  // Takes the set out of the cached account and keeps it for later, so the new controller
  // initializes and sees the focus change with no set at all.
  const DailyQuest daily = std::exchange(CachedAccount().DailyQuest, {});
  QuestController& quests = Object::Create("Quests").Add<QuestController>();
  quests.Initialize();
  ZuBo::GameFocusChanged.Raise(false, 0);
  ZuBo::GameFocusChanged.Raise(true, 1);
  CachedAccount().DailyQuest = daily;
  GameClient::Authenticated.Raise(true);
  ASSERT_NE(quests.CurrentDailyQuest(), nullptr);
  // Read before time runs on: three seconds must take about 3'000 ms off. A countdown that stood
  // still would miss by 3'000 and fail the tolerance of 1'100.
  const double left = quests.DailyQuestTimer();
  RunSeconds(3);
  EXPECT_NEAR(quests.DailyQuestTimer(), left - 3'000, 1'100);
}

TEST_F(QuestControllersTest, ASetThatRunsOutIsReplacedAndRegistered) {
  EventTrace trace;
  trace.Watch("Expired", Quests().DailyQuestExpired);
  trace.Watch("Registered", Quests().DailyQuestRegistered);
  // A copy, since the account's own value changes when the new set arrives; a later expiry is how
  // the wait below recognises that set.
  const DateTime oldExpiry = Client::AccountInfo.DailyQuest.ExpiresOn;
  _clock.SetUtc(oldExpiry + 1min);
  ASSERT_TRUE(RunUntil([&] { return Client::AccountInfo.DailyQuest.ExpiresOn > oldExpiry; }));
  RunSeconds(1);
  // The order matters: the old set is reported as expired before the new one is registered. Only
  // the start is compared, as the rest depends on the new set.
  EXPECT_THAT(trace.Take(), testing::StartsWith("Expired() Registered("));
  EXPECT_GT(Quests().DailyQuestTimer(), 0);
  // The controller asks once; the countdown's own checks find the request answered.
  Quests().ForceCheckDailyQuestTimer();
  EXPECT_EQ(trace.Take(), "");
}

TEST_F(QuestControllersTest, AClaimForATierOrQuestThatIsNotThereChangesNothing) {
  EventTrace trace;
  trace.Watch("Claimed", Achievements().AchievementClaimed);
  trace.Watch("Quest", Quests().QuestClaimed);
  const AchievementId id = Client::AccountInfo.AchievementProgressses.Keys().at(0);
  // The achievement's id is a real one, so only the tier can fail to be found. Both responses are
  // locals passed by address and need to live only until Raise returns.
  const AchievementRewardClaimResponse tier{{id, 9}, {}};
  GameClient::AchievementRewardClaimed.Raise(OpResult::Success, &tier);
  const QuestRewardClaimResponse quest{QuestRewardKey(true, 40), {}};
  GameClient::QuestRewardClaimed.Raise(OpResult::Success, &quest);
  EXPECT_EQ(trace.Take(), "");
  EXPECT_TRUE(Client::AccountInfo.AchievementProgressses.Contains(id));
}

TEST_F(QuestControllersTest, APageForAShorterSetHidesTheRowsItNoLongerNeeds) {
  Nav::Popup()->Register(DailyQuestPopupParams(Client::AccountInfo.DailyQuest));
  ASSERT_TRUE(RunUntilShown("QuestPopup/Quest2"));
  DailyQuest shorter = Client::AccountInfo.DailyQuest;
  // Shortens a copy, so the account keeps its full set. Rows count from zero: two quests leave
  // Quest0 and Quest1, and Quest2 has to go.
  shorter.Quests.resize(2);
  auto& page = *Object::FindInScene<DailyQuestPanelView>();
  page.SetDailyQuestItems(shorter);
  RunSeconds(0.5);
  EXPECT_FALSE(Shows("QuestPopup/Quest2"));
  EXPECT_TRUE(Shows("QuestPopup/Quest1"));
}

TEST_F(QuestControllersTest, TheHeadingOfTheDaysOwnRewardFollowsTheLanguage) {
  Localization::AddTerms("de", "Quest/Daily = Tages\nQuest/Reward = Belohnung");
  Nav::Popup()->Register(DailyQuestPopupParams(Client::AccountInfo.DailyQuest));
  ASSERT_TRUE(RunUntilShown("DailyReward/Heading"));
  EXPECT_EQ(TextOf("DailyReward/Heading/Title"),
            Localization::Translate("Quest/Daily") + " " + Localization::Translate("Quest/Reward"));
  // The language changes while the popup is open, so the heading must be put together again from
  // its two terms, not just when it is first shown.
  Localization::SetLanguage("de");
  RunSeconds(0.5);
  EXPECT_EQ(TextOf("DailyReward/Heading/Title"), "Tages Belohnung");
}

TEST_F(QuestControllersTest, AFailedDailyClaimGivesTheButtonBackAndMarksNothing) {
  // Writes through the pointers in the client's account, before the popup opens, so that the popup
  // finds each quest at its target and offers the claim button.
  for (const auto& quest : Client::AccountInfo.DailyQuest.Quests) {
    quest->Progress = quest->Task().TargetValue;
  }
  Nav::Popup()->Register(DailyQuestPopupParams(Client::AccountInfo.DailyQuest));
  ASSERT_TRUE(RunUntilShown("DailyRewardClaimButton"));
  RunSeconds(1);
  // The server has not counted the quests, so it refuses.
  Tap("DailyRewardClaimButton");
  RunSeconds(1);
  EXPECT_FALSE(Shows("RewardClaimedMarker"));
  EXPECT_TRUE(CanTap("DailyRewardClaimButton"));
  EXPECT_FALSE(Client::AccountInfo.DailyQuest.IsClaimed);
}

}  // namespace
}  // namespace zubo
