/*
 * Starts the client against the backend and checks what it sends, stores and says of its own
 * state. The tests write settings with Configure or force a reply with Answer, then launch, then
 * run time on until an answer or a retry has come. RestartClient and another launch show what
 * outlasts a run, such as the player's id and the cached settings. The backend must hold its
 * settings before the launch that is to read them.
 */
#include "engine/device/device.h"
#include "engine/scene/frame_loop.h"
#include "game_management/client/tol_gm_idfa_controller.h"
#include "game_management/reports/tol_gm_reporting.h"
#include "game_management_test.h"

namespace TollikGM {
namespace {

using InitializationTest = GameManagementTest;
using enum InitializationStatus;

TEST_F(InitializationTest, AnInstallRegistersAndGetsItsIdGroupSettingsAndTime) {
  Configure(R"({"countryCode": "TR", "abTestId": 4, "abTestGroup": 2,
                "gameSettings": {"pushEnabled": true}, "settings": {"level": 9}})");
  const RemoteInt level("level", 5);
  Device::Overrides().AdvertisingId = "ad-1";
  std::string country;
  // Runs once the registration is answered but before the server's time is known, so the time
  // still reads DateTime::MinValue here. The check after the launch finds it within 2 ms of the
  // clock.
  TolGm::DoAfterInitialized([&](const JsonValue& answer, const TolGmGameSettings&) {
    country = answer.GetOrDefault<std::string>("countryCode");
    EXPECT_EQ(TolGm::ServerTimeNow(), DateTime::MinValue());
  });
  LaunchAndRegister();
  // A second Initialize after a finished one must send nothing: the ElementsAre below holds
  // exactly one report.
  TolGm::Initialize(TolGm::Config());
  RunSeconds(0.2);

  EXPECT_THAT(
      Reports("/initialize"),
      ElementsAre(fmt::format(
          "platform=0&environment=3&deviceId={}&userAge=0&lang={}&deviceModel={}&"
          "deviceOs={}&clientVersion={}&locale={}&advertiserId=ad-1",
          Device::UniqueId(), Device::Language(), Device::Model(), Device::OperatingSystem(),
          std::stof(KitSettings::Current().AppVersion), Device::Locale())));
  EXPECT_THAT(Reports("/updatePlayerAdvertiserId"), IsEmpty());
  EXPECT_EQ(country, "TR");
  EXPECT_EQ(TolGm::Config().AbTestId, 4);
  EXPECT_EQ(TolGm::Config().AbTestGroup, 2);
  EXPECT_TRUE(TolGm::Config().IsFirstSession);
  EXPECT_TRUE(TolGm::GameSettings().PushEnabled);
  EXPECT_FALSE(TolGm::GameSettings().SubscriptionEnabled);
  EXPECT_EQ(TolGm::GameSettings().AppStoreId, KitSettings::Current().PackageId);
  EXPECT_EQ(level.Value(), 9);
  EXPECT_TRUE(TolGmControllerBase::IsInitialized());
  EXPECT_NEAR((TolGm::ServerTimeNow() - Clock::UtcNow()).TotalSeconds(), 0, 0.002);

  const int64_t playerId = TolGm::PlayerId();
  RestartClient();
  // Fourteen hours are less than a day, yet userAge goes from 0 to 1, so the age is not a count of
  // full 24-hour spans.
  _clock.Advance(14h);
  // ZeroAdvertisingId counts as no id: the registration leaves the field out and
  // AdvertisingIdReceived is not raised.
  Device::Overrides().AdvertisingId = std::string(TolGmConfig::ZeroAdvertisingId);
  int advertisingIds = 0;
  TolGmConfig::AdvertisingIdReceived.Subscribe(Forever, [&advertisingIds] { ++advertisingIds; });
  LaunchAndRegister();
  EXPECT_EQ(TolGm::PlayerId(), playerId);
  EXPECT_FALSE(TolGm::Config().IsFirstSession);
  EXPECT_THAT(Reports("/initialize").back(), HasSubstr("userAge=1&"));
  EXPECT_THAT(Reports("/initialize").back(), Not(HasSubstr("advertiserId")));
  EXPECT_EQ(advertisingIds, 0);
}

TEST_F(InitializationTest, WithTheServiceDownItStartsFromTheCacheAndRegistersLater) {
  Configure(R"({"settings": {"idfaAuthorizationInterval": 7}})");
  LaunchAndRegister();
  // Written while the client does not ask for it, which leaves three values to tell apart: 3 is
  // the variable's default, 7 the cache of the first launch, and 8 what the service gives once it
  // is back.
  Configure(R"({"settings": {"idfaAuthorizationInterval": 8}})");
  StopBackend();
  RestartClient();

  const RemoteInt& staticVariable = TolGmIDFAController::AuthorizationInterval;
  EXPECT_EQ(staticVariable.Value(), 3);
  std::vector<InitializationStatus> statuses;
  TolGm::StatusChanged.Subscribe(Forever,
                                 [&](InitializationStatus status) { statuses.push_back(status); });
  Launch();
  RunSeconds(1);
  EXPECT_EQ(staticVariable.Value(), 7);
  EXPECT_TRUE(TolGmControllerBase::IsInitialized());

  StartBackend();
  // One second has passed since the launch, so this step ends at 9.5 seconds and the next at 10.5:
  // the retry comes about ten seconds after the failure.
  RunSeconds(8.5);
  EXPECT_FALSE(TolGm::IsInitialized());
  RunSeconds(1);
  EXPECT_EQ(staticVariable.Value(), 8);
  EXPECT_THAT(statuses, ElementsAre(Initializing, Failed, Initializing,
                                    RetryingToSolveConnectionProblems, Initialized));
}

TEST_F(InitializationTest, OfflineItWaitsAndASlowServiceGetsLongerTheSecondTime) {
  Device::Overrides().Reachability = NetworkReachability::NotReachable;
  Network::Conditions().Delay = 7s;
  Launch();
  RunSeconds(20);
  EXPECT_EQ(TolGm::Status(), WaitingToConnectInternet);
  EXPECT_TRUE(TolGmControllerBase::IsInitialized());

  Device::Overrides().Reachability.reset();
  // The first attempt gives up within 6.2 seconds, before the 7-second delay is over. The second
  // must wait longer: 17.2 seconds cover about ten until the retry, 7 for the answer and a small
  // margin.
  EXPECT_TRUE(RunUntil([] { return TolGm::Status() == Failed; }, 6.2));
  EXPECT_TRUE(RunUntil(&TolGm::IsInitialized, 17.2));
}

TEST_F(InitializationTest, ABadAnswerFailsCleanlyAndIsTriedAgain) {
  const auto withCodeZero = [](std::string fields) {
    return R"({"ServerReturnCode": 0, )" + fields + "}";
  };
  const std::string sound = R"("playerId": 5, "gameSettings": "{}")";
  // The bodies fail as JSON, by their depth, by a ServerReturnCode that is absent, nonzero or not
  // a number, by an HTTP error despite a code of 0, or by a field that is absent or of the wrong
  // type. An abTestId without its abTestGroup fails too. The gameSettings are JSON text inside a
  // string, and their inner types are checked as well.
  const std::vector<std::pair<int, std::string>> answers = {
      {200, ""},
      {200, "<html>"},
      {200, std::string(100'000, '[') + std::string(100'000, ']')},
      {200, "{" + sound + "}"},
      {200, R"({"ServerReturnCode": 3, )" + sound + "}"},
      {200, R"({"ServerReturnCode": "ok", )" + sound + "}"},
      {500, withCodeZero(sound)},
      {200, withCodeZero(R"("playerId": "5", "gameSettings": "{}")")},
      {200, withCodeZero(R"("playerId": 0, "gameSettings": "{}")")},
      {200, withCodeZero(R"("playerId": 5)")},
      {200, withCodeZero(R"("playerId": 5, "gameSettings": "{\"trackProgress\": []}")")},
      {200, withCodeZero(sound + R"(, "abTestId": 1)")},
      {200, withCodeZero(sound + R"(, "serverTime": "noon")")},
      {200, withCodeZero(sound + R"(, "settings": 4)")},
  };
  for (const auto& [status, body] : answers) {
    SCOPED_TRACE(body.substr(0, 100));
    RestartClient();
    Answer("/initialize", status, body);
    Launch();
    RunSeconds(1);
    EXPECT_EQ(TolGm::Status(), Failed);
    EXPECT_FALSE(TolGm::IsInitialized());

    // A code of "0" as text is accepted, unlike "ok" above, and the retry recovers without a new
    // launch.
    Answer("/initialize", 200, R"({"ServerReturnCode": "0", )" + sound + "}");
    RunSeconds(RetrySeconds);
    EXPECT_EQ(TolGm::PlayerId(), 5);
  }
}

TEST_F(InitializationTest, AWrongServiceKeyIsRefused) {
  KitSettings::Current().SecretKey = "guess";
  Launch();
  RunSeconds(1);
  EXPECT_EQ(TolGm::Status(), Failed);
}

TEST_F(InitializationTest, AnAnswerWithoutSettingsSettlesAndTheVersionIsChecked) {
  // Versions compare as decimal numbers: 1.25 is below 1.3 and asks for an update, though a
  // comparison part by part would put 25 above 3. An equal version asks for none.
  for (const auto& [minimum, expectedCount] : {std::pair("1.25", 0), std::pair("1.3", 1)}) {
    RestartClient();
    KitSettings::Current().AppVersion = "1.25";
    Answer("/initialize", 200,
           fmt::format(R"({{"ServerReturnCode": 0, "playerId": 5,
                           "gameSettings": "{{\"minClientVersion\": {}}}"}})",
                       minimum));
    int count = 0;
    TolGmControllerBase::UpdateRequired.Subscribe(Forever, [&count] { ++count; });
    LaunchAndRegister();
    EXPECT_TRUE(TolGmControllerBase::IsInitialized());
    EXPECT_EQ(count, expectedCount);
  }
}

TEST_F(InitializationTest, AnUnreadableTimeFailsAndCanBeFetchedAgain) {
  Backend().Web().Override("/getServerTime", {.Body = "soon"});
  LaunchAndRegister();
  EXPECT_EQ(TolGm::FetchServerTimeStatus(), ServerTimeStatus::Failed);

  // The timestamp counts milliseconds, here as text: 1000 is one second past the epoch, and the 4
  // seconds that the clock advances make 5.
  Backend().Web().Override("/getServerTime", {.Body = R"({"timestamp": "1000"})"});
  TolGm::FetchServerDateTimeAsync(10, false);
  RunFrames();
  _clock.Advance(4s);
  EXPECT_EQ(TolGm::ServerTimeNow(), DateTime::UnixEpoch() + 5s);
}

TEST_F(InitializationTest, RemoteValuesAreReadThroughTheirText) {
  Configure(R"({"settings": {"half": 5.5, "digits": "12", "caps": "TRUE", "one": 1,
                             "mixed": [1, "word", 3], "words": ["word"]}})");
  LaunchAndRegister();
  // The text "5.5" is no integer and gives 0, neither the default 5 nor a rounded value; likewise
  // 1 is not read as true. The default serves for an absent name or an array with no readable
  // element: "mixed" just loses its word, while "words" falls back to {9}.
  EXPECT_EQ(RemoteInt("half", 5).Value(), 0);
  EXPECT_EQ(RemoteFloat("half", 0).Value(), 5.5f);
  EXPECT_EQ(RemoteInt("digits", 0).Value(), 12);
  EXPECT_TRUE(RemoteBool("caps", false).Value());
  EXPECT_FALSE(RemoteBool("one", true).Value());
  EXPECT_EQ(RemoteString("absent", "default").Value(), "default");
  EXPECT_THAT(TolGm::RemoteSettings().GetArray<int>("mixed", {9}), ElementsAre(1, 3));
  EXPECT_THAT(TolGm::RemoteSettings().GetArray<int>("words", {9}), ElementsAre(9));
}

TEST_F(InitializationTest, APauseAtLaunchIsIgnoredAndALaterOneIsRecorded) {
  int pauses = 0;
  TolGmControllerBase::PauseStateChanged.Subscribe(Forever, [&pauses] { ++pauses; });
  Launch();
  // No frame has run since Launch, so this pause stores no date and raises no event; the count of
  // 1 below comes from the later pause.
  FrameLoop::SetPaused(true);
  EXPECT_FALSE(Preferences::HasKey("gmLastActiveAt"));
  RunSeconds(0.1);
  FrameLoop::SetPaused(true);
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(Preferences::GetString("gmLastActiveAt"), "06 January 2027");
}

TEST_F(InitializationTest, NoSecretReachesTheLogEvenWithDebuggingOn) {
  TolLog::IsDebugModeOn = true;
  for (const char* path : {"/initialize", "/payment", "/updatePlayerPushAttributes"}) {
    Answer(path, 503, "");
    if (!TolGm::IsSetUp()) Launch();
    TolGm::Reporting().UpdatePushToken("secret-token", "push-user");
    TolGm::Reporting().Payment({.Receipt = "secret-receipt"});
    RunSeconds(1);
    AnswerNormally();
    RunSeconds(RetrySeconds);
    // Without this the push token would count as sent, and the next round would have no push
    // report to fail.
    TolGmConfig::IsPushTokenSent.Set(false);
  }
  const std::string log = WholeLog();
  // These lines prove that the failures were logged, since the checks for absent secrets would
  // pass on an empty log too. The prefix "secret-" covers both the token and the receipt.
  EXPECT_THAT(log, HasSubstr("[DEBUG] [TolGm] : Initialization is started"));
  EXPECT_THAT(log, HasSubstr("Payment REJECTED!"));
  EXPECT_THAT(log, HasSubstr("Push Attributes Update FAILED!"));
  EXPECT_THAT(log, Not(HasSubstr("secret-")));
  EXPECT_THAT(log, Not(HasSubstr(KitSettings::Current().SecretKey)));
  EXPECT_THAT(log, Not(HasSubstr(Device::UniqueId())));
}

}  // namespace
}  // namespace TollikGM
