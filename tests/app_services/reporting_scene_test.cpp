// What the game reports to the outside services in the real main scene: nothing outside Release,
// push reminders and their switch, and never a secret, with every log switched on.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "app_services/analytics/analytics_categories.h"
#include "app_services/analytics/analytics_controller.h"
#include "app_services/push/one_signal_controller.h"
#include "app_services/startup/client_environment_controller.h"
#include "app_services/tutorials/tutorial.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "game_management/kit_settings.h"
#include "game_management/tol_log.h"
#include "models/account/account_ledger.h"
#include "models/economy/store_receipt.h"
#include "models/messages/friend_messages.h"
#include "progression/purchases/in_app_controller.h"
#include "progression/quests/achievement_controller.h"
#include "progression/quests/quest_controller.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "stand_ins/analytics/services_script.h"
#include "stand_ins/store/store_stand_in.h"
#include "support/cached_account.h"
#include "support/main_scene_test.h"

namespace zubo {
namespace {

using testing::HasSubstr;
using testing::Not;

// Reads the whole of one service's JSON lines file under the data folder. A service that has no
// file yet gives an empty string, not an error, so a check that some text is absent also passes
// when nothing was ever written.
std::string Recorded(std::string_view service) {
  std::ifstream stream(DataFolder::Path() / "stand_ins" / (std::string(service) + ".jsonl"));
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Joins the files of all the services in whatever order the folder lists them, so it suits only a
// search for a text, not a check of order. The folder must exist by then, because the directory
// iterator throws otherwise.
std::string AllRecorded() {
  std::string all;
  for (const auto& entry : std::filesystem::directory_iterator(DataFolder::Path() / "stand_ins")) {
    std::ifstream stream(entry.path());
    all.append(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  }
  return all;
}

// The search goes on one character after each match, not after its end, so overlapping matches
// count too: "aa" is found twice in "aaa". The parts sought here cannot overlap themselves, which
// makes the result the number of separate records.
size_t CountOf(const std::string& text, std::string_view part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

using ReportingSceneTest = MainSceneTest;

TEST_F(ReportingSceneTest, OutsideReleaseTheGameReportsNothing) {
  BeginLaunch();
  ASSERT_TRUE(RunUntil([] { return ClientEnvironmentController::Instance.Get() != nullptr; }));
  // The environment is switched as soon as its controller exists and before the main scene is
  // reached, so that what the scene reads on starting is already Development.
  ClientEnvironmentController::Instance->ClientEnvironment = ClientEnvironment::Development;
  ASSERT_TRUE(RunUntilMainScene());
  RunSeconds(2);
  // A level-up and the opening of the store are raised on purpose; without them the silence
  // checked below would prove little.
  GameClient::ExperienceGained.Raise(2);
  Nav::Popup()->Open(ContentType::StorePopup, NavigationType::Stack);
  RunSeconds(1);
  EXPECT_FALSE(Scene().Host().Find<AnalyticsController>()->IsReporting());
  // For the social network no event at all may be recorded, while the other two services are
  // checked for names that begin with fb_mobile.
  EXPECT_THAT(Recorded("social_app_events"), Not(HasSubstr("AppEvent")));
  EXPECT_THAT(Recorded("firebase"), Not(HasSubstr("fb_mobile")));
  EXPECT_THAT(Recorded("attribution"), Not(HasSubstr("fb_mobile")));
}

TEST_F(ReportingSceneTest, InReleaseALevelUpIsReportedWithItsSize) {
  Launch();
  GameClient::ExperienceGained.Raise(2);
  // A gain of no levels must not be reported. The Firebase count below is what catches it: it
  // looks for the name alone, whereas the social one also asks for the value 2 and would pass over
  // a record with 0.
  GameClient::ExperienceGained.Raise(0);
  RunFrames();
  EXPECT_EQ(
      CountOf(Recorded("social_app_events"), R"("name":"fb_mobile_level_achieved","valueToSum":2)"),
      1);
  EXPECT_EQ(CountOf(Recorded("firebase"), "fb_mobile_level_achieved"), 1);
}

TEST_F(ReportingSceneTest, ACompletedQuestAndAchievementAreReportedByNameButAnExpiredQuestIsNot) {
  Launch();
  QuestProgress completed;
  completed.Id = QuestId::CollectBanana;
  QuestProgress expired;
  expired.Id = QuestId::UsePowerUps;
  AchievementProgress achievement;
  achievement.Id = AchievementId::CollectStarsSwamp;
  // The events are raised straight on the scene's controllers, so no quest has to be played
  // through. Each carries only an id, which is enough because the report names it by its
  // enumerator.
  Scene().QuestController->QuestCompleted.Raise(completed);
  Scene().QuestController->QuestExpired.Raise(expired);
  Scene().AchievementController->AchievementCompleted.Raise(achievement);
  RunFrames();
  const std::string social = Recorded("social_app_events");
  EXPECT_EQ(CountOf(social, "Quest Completed"), 1);
  // The two literals join into one text, so the name, the value 1 and the parameters must follow
  // one another in the record without anything in between.
  EXPECT_THAT(social, HasSubstr(R"("Quest Completed","valueToSum":1,)"
                                R"("parameters":{"fb_description":"CollectBanana"})"));
  EXPECT_THAT(social, Not(HasSubstr("UsePowerUps")));
  EXPECT_EQ(CountOf(social, "fb_mobile_achievement_unlocked"), 1);
  EXPECT_THAT(social, HasSubstr(R"("parameters":{"fb_description":"CollectStarsSwamp"})"));
  EXPECT_EQ(CountOf(Recorded("firebase"), "Quest Completed"), 1);
}

// The events that a first session does not reach, each as the social network records it: its
// name, value and parameters in their order. A source that is not to be reported adds nothing.
TEST_F(ReportingSceneTest, EachSourceIsReportedWithItsFieldsInOrder) {
  Launch();
  // The calendar's length decides how its days wrap, so it is fixed at seven here, whatever
  // configuration the scene has loaded.
  Client::GameConfig.DailyRewards.resize(7);
  const std::string lobbyTutorial = Guidemark::Tutorial::GetTutorialName(9).value_or("");
  // An empty name would make the expected step below meaningless, so the test stops here if
  // tutorial 9 has none.
  ASSERT_FALSE(lobbyTutorial.empty());
  const int64_t self = Client::PlayerProfile.UserId;
  const Spell* rare = Client::GameConfig.Spells.Find(SpellId::IceRare);
  ASSERT_NE(rare, nullptr);
  // Builds the fragment expected of one record. Doubled braces are literal ones in the format, so
  // an event without parameters, such as "Party Invite Cancelled", ends in "parameters":{}.
  const auto event = [](std::string_view name, std::string_view parameters) {
    return fmt::format(R"("name":"{}","valueToSum":1,"parameters":{{{}}})", name, parameters);
  };
  // One row for each source: what raises it, and the records it must add, in order; an empty list
  // means that it adds none. The expected texts are formatted while the table is built, before any
  // row runs, so a row must not change the level, resources or progress that a later one expects.
  const struct {
    std::string_view Source;
    std::function<void()> Raise;
    std::vector<std::string> Reported;
  } cases[] = {
      {"daily reward on the first day of seven",
       [] {
         // The reported day is the one before the account's current day, and it wraps round: day 1
         // of seven gives 7, and day 3 in the next case gives 2. The day is set before the event
         // is raised, as the report reads it from the cached account. This case also shows that a
         // failed claim is reported.
         CachedAccount().DailyRewardDay = 1;
         GameClient::DailyRewardClaimed.Raise(OpResult::Fail, nullptr);
       },
       {event("Daily Reward Claimed", R"("Day":7)")}},
      {"daily reward on the third day",
       [] {
         CachedAccount().DailyRewardDay = 3;
         GameClient::DailyRewardClaimed.Raise(OpResult::Success, nullptr);
       },
       {event("Daily Reward Claimed", R"("Day":2)")}},
      {"the lobby's tutorial",
       [] { GameClient::TutorialCompleted.Raise(9); },
       {event("Tutorial Step Completed", fmt::format(R"("Step":"{}")", lobbyTutorial)),
        event("fb_mobile_tutorial_completion", "")}},
      {"a tutorial without a name", [] { GameClient::TutorialCompleted.Raise(200); }, {}},
      {"a refused store purchase",
       [] {
         // The product lives only as long as this call, so whoever handles the event can use the
         // pointer only while it is being raised.
         StoreProduct product;
         product.StoreProductType = StoreProductType::SackOfBananas;
         GameClient::StoreProductBought.Raise(OpResult::NotEnoughResource, &product);
       },
       {event(
           "Store Purchase Failed",
           fmt::format(R"("Failure Reason":"NotEnoughResource","fb_content_id":"SackOfBananas",)"
                       R"("fb_content_type":"Banana","fb_level":{},"Cat Level":"{}",)"
                       R"("Cat Max Stage":"{}","Cat Banana":"{}","Cat Crystal":"{}",)"
                       R"("Cat Energy":"{}")",
                       Client::PlayerProfile.Level,
                       AnalyticsCategories::OfLevel(Client::PlayerProfile.Level),
                       AnalyticsCategories::OfMaxStage(Client::AccountInfo.MaxAchievedLevel()),
                       AnalyticsCategories::OfBananas(Client::AccountInfo.Resource.Currency.Soft),
                       AnalyticsCategories::OfCrystals(Client::AccountInfo.Resource.Currency.Hard),
                       AnalyticsCategories::OfEnergy(Client::AccountInfo.Resource.Energy)))}},
      {"an opened card pack",
       [] {
         // The cards are counted by rarity, with repeats: two of IceCommon and one of IceRare make
         // 2, 1 and 0.
         GameClient::CardPackOpened.Raise(
             OpResult::Success, CardPackId::Frog,
             {SpellId::IceCommon, SpellId::IceRare, SpellId::IceCommon});
       },
       {event("Card Pack Opened",
              R"("PackId":"Frog","CommonCards":2,"RareCards":1,"EpicCards":0)")}},
      {"a refused card pack",
       [] { GameClient::CardPackOpened.Raise(OpResult::Fail, CardPackId::Frog, {}); },
       {}},
      {"an own emotion and another's",
       [self] {
         // Both events come through the same channel and differ in the user's id. Only the one
         // with the player's own id may add a record, so the case expects one line from two
         // events.
         PartyLobbyClient::EmotionReceived.Raise(self, EmotionType::Crying);
         PartyLobbyClient::EmotionReceived.Raise(self + 1, EmotionType::Bored);
       },
       {event("Emotion Sent", R"("Emotion":"Crying")")}},
      {"an own spell outside a party, whose league has no name, and another's",
       [self, rare] {
         // The empty list is the spell cast outside a party. The second cast, by another user,
         // names the player in its list and still must add nothing.
         PartyLobbyClient::SpellUsed.Raise(self, *rare, {});
         PartyLobbyClient::SpellUsed.Raise(self + 1, *rare, {self});
       },
       {event("Spell Used",
              R"("LeagueId":"0","SpellId":"IceRare","EffectType":"Ice","Rarity":"Rare")")}},
      {"answers to invitations",
       [] {
         GameClient::FriendInvitationRespond.Raise(
             PlayerProfile{}, FriendInvitationRespondEvent{.IsAccepted = true});
         // The answer is reported even though the request failed, and a refusal is reported as
         // false, not left out.
         GameClient::PartyInvitationRespond.Raise(OpResult::Fail, false);
         GameClient::PartyInviteCancelled.Raise(4);
       },
       {event("Friend Invite Respond", R"("IsAccepted":true)"),
        event("Party Invite Respond", R"("IsAccepted":false)"),
        event("Party Invite Cancelled", "")}},
  };
  for (const auto& [source, raise, reported] : cases) {
    SCOPED_TRACE(source);
    // The file keeps growing through the whole test, so the number of lines already in it marks
    // where this case's own records begin.
    const size_t before = CountOf(Recorded("social_app_events"), "\n");
    raise();
    RunFrames();
    const std::string all = Recorded("social_app_events");
    std::vector<std::string> added;
    size_t line = 0;
    // Splits the file at its line ends and keeps the lines from the earlier count on. With 5 lines
    // before, those numbered 0 to 4 are passed over and number 5 is the first one added. A last
    // line without its line end is not taken.
    for (size_t start = 0, end; (end = all.find('\n', start)) != std::string::npos;
         start = end + 1, ++line) {
      if (line >= before) added.push_back(all.substr(start, end - start));
    }
    // The sizes must agree before the loop below uses one index for both lists. This is also the
    // whole check for a case that expects no record.
    ASSERT_EQ(added.size(), reported.size());
    for (size_t i = 0; i < added.size(); ++i) EXPECT_THAT(added[i], HasSubstr(reported[i]));
  }
}

TEST_F(ReportingSceneTest, ADailyRewardFromAConfigurationWithoutThemIsSkipped) {
  Launch();
  // With no days there is no length by which to wrap the day before, so the claim has to be
  // dropped before that sum is made. The check of the faults shows that it is dropped quietly,
  // without an error on the way.
  Client::GameConfig.DailyRewards.clear();
  GameClient::DailyRewardClaimed.Raise(OpResult::Success, nullptr);
  RunFrames();
  EXPECT_THAT(Recorded("social_app_events"), Not(HasSubstr("Daily Reward Claimed")));
  EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

TEST_F(ReportingSceneTest, TheDeviceRegistersOnceAndItsIdsReachTheServer) {
  Launch();
  // The ids arrive some frames after the launch and are then stored with the account, so the test
  // waits for the user id before it looks at the token.
  ASSERT_TRUE(RunUntil([] { return Client::AccountInfo.PushUserId == "push-user-1"; }));
  EXPECT_EQ(Client::AccountInfo.PushToken, "push-token-secret");
  EXPECT_EQ(CountOf(Recorded("push"), R"("call":"Register")"), 1);
  EXPECT_TRUE(Preferences::GetFlag(OneSignalController::PushRegisteredKey));
}

TEST_F(ReportingSceneTest, AClaimedDailyRewardSchedulesItsReminderUnlessSwitchedOff) {
  Launch();
  // Reminders need the device's push id. A claim made before it arrives would schedule nothing,
  // and the test would fail for the wrong reason.
  ASSERT_TRUE(RunUntil([] { return !Client::AccountInfo.PushUserId.empty(); }));
  auto& push = *Scene().Host().Find<OneSignalController>();
  const std::string template_id =
      push.PushTemplates().at(OneSignalController::PushTemplate::DailyRewardReady);
  // A newcomer's calendar opens on the second day.
  Client::Game()->ResetDailyReward();
  // The reset goes through the client and takes effect later, so the claim waits until the ledger
  // says that a reward is due.
  ASSERT_TRUE(RunUntil([] { return Client::Ledger().IsDailyRewardDue(); }));
  Client::Game()->ClaimDailyReward();
  ASSERT_TRUE(RunUntil([&] { return CountOf(Recorded("push"), template_id) == 1; }, 5));
  // The reminder is due a day after the claim. The time is formatted anew here, a little after the
  // claim was sent, so only its first 20 characters are compared.
  EXPECT_THAT(Recorded("push"),
              HasSubstr(OneSignalController::FormatSendAfter(Clock::UtcNow() + 24h).substr(0, 20)));

  // The settings' switch turns reminders off at the push service too.
  Nav::Popup()->Open(ContentType::SettingsPopup, NavigationType::Stack);
  RunSeconds(1);
  // The switch is tapped twice, off and on again. The record of SetSubscription between the two
  // shows that the service was told, and not just the local setting changed.
  Tap("NotificationSwitch");
  RunFrames();
  EXPECT_FALSE(OneSignalController::IsSubscribed());
  EXPECT_THAT(Recorded("push"), HasSubstr(R"("call":"SetSubscription","isSubscribed":false)"));
  Tap("NotificationSwitch");
  RunFrames();
  EXPECT_TRUE(OneSignalController::IsSubscribed());
}

TEST_F(ReportingSceneTest, EachHourlyClaimSchedulesOneMoreReminder) {
  Launch();
  ASSERT_TRUE(RunUntil([] { return !Client::AccountInfo.PushUserId.empty(); }));
  const std::string template_id = Scene().Host().Find<OneSignalController>()->PushTemplates().at(
      OneSignalController::PushTemplate::HourlyRewardReady);
  GameClient::HourlyRewardClaimed.Raise(OpResult::Success, nullptr);
  // The refused claim stands between two granted ones: three events must leave two reminders,
  // which also shows that a later reminder does not replace an earlier one.
  GameClient::HourlyRewardClaimed.Raise(OpResult::Fail, nullptr);
  GameClient::HourlyRewardClaimed.Raise(OpResult::Success, nullptr);
  RunFrames(2);
  EXPECT_EQ(CountOf(Recorded("push"), template_id), 2);
}

// Kept as the game has always done it: without push ids the device registers anew, and the
// switch goes back on.
TEST_F(ReportingSceneTest, WithoutPushIdsNothingIsScheduledAndTheSwitchGoesBackOn) {
  // The script has to be changed before the launch, because the device registers during it. The
  // rest of the current script is kept, and only the two ids are emptied.
  ServicesScript script = ServicesScript::Current();
  script.PushUserId.clear();
  script.PushToken.clear();
  ServicesScript::Change(script);
  // The switch is stored as off first; otherwise finding it on after the launch would show
  // nothing.
  OneSignalController::SetIsSubscribed(false);
  Launch();
  EXPECT_TRUE(OneSignalController::IsSubscribed());
  GameClient::DailyRewardClaimed.Raise(OpResult::Success, nullptr);
  RunFrames(2);
  EXPECT_THAT(Recorded("push"), Not(HasSubstr(R"("call":"Post")")));
  EXPECT_TRUE(Client::AccountInfo.PushUserId.empty());
}

TEST_F(ReportingSceneTest, NoSecretReachesTheLogOrTheRecordedLines) {
  // Debugging goes on as soon as the entrance has set it off, before anything is sent.
  BeginLaunch();
  ASSERT_TRUE(RunUntil([] { return ClientEnvironmentController::Instance.Get() != nullptr; }));
  QenLog::IsDebugModeOn = true;
  TollikLog::TolLog::IsDebugModeOn = true;
  ASSERT_TRUE(RunUntilMainScene());
  ASSERT_TRUE(RunUntil([] { return !Client::AccountInfo.PushUserId.empty(); }));
  auto& store = *Object::FindByName("Store")->Find<StoreStandIn>();
  // The store's products load on their own time, and a purchase can be started only once they are
  // there.
  ASSERT_TRUE(RunUntil([&] { return !store.Products().empty(); }));
  Scene().InAppController->BuyItem(InAppProductType::PileOfCrystals);
  RunFrames();
  store.Buy();
  ASSERT_FALSE(store.OpenPurchases().empty());
  // The receipt is copied while the purchase is still in the list of open ones, so the search
  // below does not depend on its staying there through the next three seconds.
  const std::string receipt = store.OpenPurchases().back().Receipt;
  RunSeconds(3);

  // Both texts are read only after those seconds, so that they include what the purchase and its
  // delivery have logged and reported.
  const std::string log = WholeLog();
  const std::string recorded = AllRecorded();
  const TollikUtils::KitSettings& kit = TollikUtils::KitSettings::Current();
  for (const std::string& secret :
       {std::string("push-token-secret"), receipt, Client::Token(), kit.SecretKey,
        kit.AttributionDeveloperKey, std::string(DefaultStoreSigningKey)}) {
    // An empty text is found in any other, so a secret that was never set would look like a leaked
    // one. Stopping here tells the two apart.
    ASSERT_FALSE(secret.empty());
    EXPECT_THAT(log, Not(HasSubstr(secret)));
    EXPECT_THAT(recorded, Not(HasSubstr(secret)));
  }
}

}  // namespace
}  // namespace zubo
