/*
 * Checks that reports reach the backend with the right content, and once, when answers are bad,
 * the network is cut or the client restarts. The usual course is to break a path with Answer,
 * cause a report, restore the path with AnswerNormally and run for RetrySeconds so that the repeat
 * arrives. An attempt that met a forced answer is not among the Reports, which list what the
 * backend itself took in. Lengths come from the test clock, which helpers such as Play advance
 * without running a frame.
 */
#include "engine/net/http.h"
#include "engine/scene/frame_loop.h"
#include "game_management/reports/tol_gm_player_progress.h"
#include "game_management/reports/tol_gm_reporting.h"
#include "game_management_test.h"

namespace TollikGM {
namespace {

constexpr auto ProgressPath = "/updatePlayerProgress";
constexpr auto SessionPath = "/updateSessionData";
constexpr auto AcknowledgePath = "/updateSessionDataSuccess";

// None of them shows that a report has arrived.
constexpr std::pair<int, const char*> BadAnswers[] = {
    {200, ""},
    {200, "<html>"},
    {200, R"({"ServerReturnCode": -1})"},
    {200, R"({"ServerReturnCode": []})"},
    {502, R"({"message": "bad gateway"})"},
};

// The fields stand in the order in which the client writes them, since the tests compare text. The
// status is 1 for a success and 0 for either kind of failure.
std::string Step(std::string_view name, int count, int seconds, int status) {
  return fmt::format(R"({{"stepName":"{}","stepCount":{},"stepDuration":{},"status":{}}})", name,
                     count, seconds, status);
}

std::string ProgressOf(const std::vector<std::string>& steps) {
  return fmt::format("playerId=ME&progress=[{}]", fmt::join(steps, ","));
}

class ReportsTest : public GameManagementTest {
 protected:
  // Must come before the launch: with the flag set the client adds no "GameStart" step, which
  // would otherwise show up in the reports.
  void SkipLaunchStep() { Preferences::SetFlag("gmProgressGameStart", true); }

  void Play(int level, TimeSpan length, int status) {
    TolGm::PlayerProgress().StartProgress(level);
    _clock.Advance(length);
    TolGm::PlayerProgress().StopProgress(level, status);
  }

  // Ends one stretch of play and begins the next.
  void LeaveAndReturnAfter(TimeSpan length) {
    _clock.Advance(length);
    FrameLoop::SetFocus(false);
    FrameLoop::SetFocus(true);
  }

  // Call it before the clock leaves the second in which the stretch of play ended, as the key
  // holds that second. "ME" takes the place of the player's id, as it does in Reports.
  static std::string KeyOfNow() {
    return fmt::format("ME_{}",
                       FloorToInt((Clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds()));
  }
};

TEST_F(ReportsTest, StepsAreTimedMergedAndSentAfterTheReportUnderWay) {
  LaunchAndRegister();
  _clock.Advance(4s);
  // The two successes merge into one step with count 2 and 2.5 + 3.5 = 6 seconds; cutting each to
  // whole seconds first would give 5. The failure at the same level stays a step of its own.
  Play(7, 2500ms, TolGmPlayerProgress::Succeeded);
  Play(7, 3500ms, TolGmPlayerProgress::Succeeded);
  Play(7, 1s, TolGmPlayerProgress::FailedButCounts);

  TolGmPlayerProgress& progress = TolGm::PlayerProgress();
  progress.StartProgress(8);
  progress.DiscardProgress(8);
  // A stop after a discard records nothing, so no step for level 8 is expected below.
  progress.StopProgress(8, TolGmPlayerProgress::Succeeded);
  progress.StartProgress(1234);
  progress.PauseProgress(1234);
  // These 9 seconds fall in the pause, so L1234 lasts 1 second and not 10.
  _clock.Advance(9s);
  progress.ResumeProgress(1234);
  _clock.Advance(1s);
  progress.StopProgress(1234, TolGmPlayerProgress::Failed);
  RunSeconds(0.5);

  EXPECT_THAT(Reports(ProgressPath),
              ElementsAre(ProgressOf({Step("GameStart", 1, 4, 1)}),
                          ProgressOf({Step("L007", 2, 6, 1), Step("L007", 1, 1, 0),
                                      Step("L1234", 1, 1, 0)})));
  EXPECT_EQ(Preferences::GetInt("gmProgressLevel"), 4);
  EXPECT_FALSE(Preferences::HasKey("gmPlayerProgress"));
}

TEST_F(ReportsTest, ProgressOutlastsEveryKindOfBadAnswer) {
  SkipLaunchStep();
  LaunchAndRegister();
  int level = 0;
  for (const auto& [status, body] : BadAnswers) {
    Answer(ProgressPath, status, body);
    Play(++level, 1s, 1);
    RunSeconds(1);
    AnswerNormally();
    RunSeconds(RetrySeconds);
    // The count grows by one a round: the attempt with the bad answer is not in it, and the repeat
    // must arrive just once.
    ASSERT_THAT(Reports(ProgressPath), SizeIs(level)) << body;
    EXPECT_EQ(Reports(ProgressPath).back(),
              ProgressOf({Step(fmt::format("L00{}", level), 1, 1, 1)}));
  }
}

TEST_F(ReportsTest, ReportsOutlastAWrongCertificateAndARestartInMidFlight) {
  SkipLaunchStep();
  LaunchAndRegister();
  const TempFolder folder;
  // The client is told to trust this certificate in place of the backend's, so its connections
  // fail. The file lies in the folder, which must outlive its uses.
  const auto stranger = zubo::backend::Certificate::LoadOrMake(folder.Path(), {"127.0.0.1"});
  Http::TrustCertificate(Backend().Url(), stranger.PublicFile);
  Play(1, 12s, 1);
  FrameLoop::SetPaused(true);
  // Taken at the pause, before 25 seconds of failing attempts: the report that arrives at last
  // still carries this key and its 12 seconds.
  const std::string key = KeyOfNow();
  RunSeconds(25);
  Play(2, 3s, 0);
  Play(3, 4s, 0);
  RestartClient();

  // Set again after the restart so that the new client's registration fails as well, and the
  // stored reports have to wait for its retry.
  Http::TrustCertificate(Backend().Url(), stranger.PublicFile);
  Launch();
  RunSeconds(1);
  EXPECT_EQ(TolGm::Status(), InitializationStatus::Failed);
  Http::TrustCertificate(Backend().Url(), Backend().CertificateFile());
  RunSeconds(RetrySeconds);

  EXPECT_THAT(Reports(ProgressPath),
              ElementsAre(ProgressOf(
                  {Step("L001", 1, 12, 1), Step("L002", 1, 3, 0), Step("L003", 1, 4, 0)})));
  EXPECT_THAT(Reports(SessionPath),
              ElementsAre(R"(playerId=ME&sessionData={"impressionDataList":[{"k":")" + key +
                          R"(","d":12,"i":"{}"}]}&mediation=2)"));
  EXPECT_THAT(Reports(AcknowledgePath), ElementsAre("keys=" + key));
}

TEST_F(ReportsTest, PersistentStepsGoOnAfterARestartAndUntrackedOnesAreDropped) {
  SkipLaunchStep();
  // Two runs with a restart between them start the same step. It goes on instead of beginning
  // anew, so L001 is reported once, with 5 + 2 = 7 seconds.
  for (const TimeSpan length : {5s, 2s}) {
    RestartClient();
    KitSettings::Current().GameSettings.PersistentProgressEnabled = true;
    LaunchAndRegister();
    TolGm::PlayerProgress().StartProgress(1);
    LeaveAndReturnAfter(length);
  }
  TolGm::PlayerProgress().StopProgress(1, 1);
  RunSeconds(0.2);

  Configure(R"({"gameSettings": {"trackProgress": false}})");
  RestartClient();
  LaunchAndRegister();
  // With trackProgress off this step is neither sent nor left in the preferences.
  Play(2, 1s, 1);
  RunSeconds(0.2);
  EXPECT_THAT(Reports(ProgressPath), ElementsAre(ProgressOf({Step("L001", 1, 7, 1)})));
  EXPECT_FALSE(Preferences::HasKey("gmPlayerProgress"));
}

TEST_F(ReportsTest, SessionDataAndItsAcknowledgementOutlastEveryKindOfBadAnswer) {
  LaunchAndRegister();
  size_t count = 0;
  for (const char* path : {SessionPath, AcknowledgePath}) {
    for (const auto& [status, body] : BadAnswers) {
      SCOPED_TRACE(fmt::format("{} {} {}", path, status, body));
      Answer(path, status, body);
      FrameLoop::SetFocus(true);
      _clock.Advance(5s);
      // Leaving before the waits keeps them out of the play time, so each report says 5 seconds.
      FrameLoop::SetFocus(false);
      const std::string key = KeyOfNow();
      RunSeconds(1);
      // Puts the player's id back in place of "ME", since the stored string holds the real one.
      // The key is stored once the session data has arrived and stays until it is acknowledged:
      // after a bad answer to the data there is none yet, after a bad acknowledgement it is still
      // there.
      const std::string unacknowledged = std::to_string(TolGm::PlayerId()) + key.substr(2);
      EXPECT_EQ(TolGmSessionReporting::UpdatedSessionDataKeyString.Get(),
                path == AcknowledgePath ? unacknowledged : "");
      AnswerNormally();
      RunSeconds(RetrySeconds);
      ++count;
      ASSERT_THAT(Reports(SessionPath), SizeIs(count));
      EXPECT_EQ(Reports(SessionPath).back(),
                R"(playerId=ME&sessionData={"impressionDataList":[{"k":")" + key +
                    R"(","d":5,"i":"{}"}]}&mediation=2)");
      ASSERT_THAT(Reports(AcknowledgePath), SizeIs(count));
      EXPECT_EQ(Reports(AcknowledgePath).back(), "keys=" + key);
    }
  }
}

TEST_F(ReportsTest, PlayTimeIsReportedEveryHalfMinuteButNotWhileTheAppIsLeft) {
  LaunchAndRegister();
  RunSeconds(65);
  FrameLoop::SetFocus(false);
  RunSeconds(100);
  // The 65 seconds split into two full half minutes and the 5 that are left when the focus goes;
  // the 100 seconds away add nothing.
  EXPECT_THAT(Reports(SessionPath), ElementsAre(HasSubstr(R"("d":30,)"), HasSubstr(R"("d":30,)"),
                                                HasSubstr(R"("d":5,)")));
}

TEST_F(ReportsTest, ImpressionsAddUpOverARestartAndARefusedReportIsRepeated) {
  const ImpressionData shown{
      .AdNetwork = "net", .AdUnitFormat = "banner", .WatchCount = 1, .AdRevenue = 0.25};
  Launch();
  TolGm::Reporting().SaveAdWatched(shown);
  // No frame has run since the save, so the first impression must already be stored. With the one
  // saved after the restart it makes count 2 and revenue 0.25 + 0.25 = 0.5.
  RestartClient();
  Answer(SessionPath, 503, "");
  Launch();
  TolGm::Reporting().SaveAdWatched(shown);
  TolGm::Reporting().SaveAdWatched(AdFormat::RewardedVideo);
  // Native leaves no entry in the report, while RewardedVideo goes in with the network "NaN" and
  // no revenue.
  TolGm::Reporting().SaveAdWatched(AdFormat::Native);
  const std::string key = KeyOfNow();
  RunSeconds(1);
  AnswerNormally();
  RunSeconds(RetrySeconds);

  EXPECT_THAT(
      Reports(SessionPath),
      ElementsAre(R"(playerId=ME&sessionData={"impressionDataList":[{"k":")" + key +
                  R"(","d":0,"i":"{\"impressionDataList\":[)"
                  R"({\"g\":\"\",\"n\":\"net\",\"f\":\"banner\",\"c\":2,\"r\":0.5},)"
                  R"({\"g\":\"\",\"n\":\"NaN\",\"f\":\"rewarded_video\",\"c\":1,\"r\":0.0}]}"}]})"
                  "&mediation=2"));
}

TEST_F(ReportsTest, AKeyAddedDuringAnAcknowledgementIsAcknowledgedToo) {
  LaunchAndRegister();
  Network::Conditions().Delay = 2s;
  LeaveAndReturnAfter(5s);
  const std::string first = KeyOfNow();
  ASSERT_TRUE(RunUntil([this] { return !Reports(AcknowledgePath).empty(); }));
  // Appended while the first acknowledgement is under way. When its answer comes, just the key it
  // named may be removed; clearing the whole string would lose "late".
  TolGmSessionReporting::UpdatedSessionDataKeyString.Set(
      TolGmSessionReporting::UpdatedSessionDataKeyString.Get() + ",late");
  RunSeconds(5);
  EXPECT_THAT(Reports(AcknowledgePath), ElementsAre("keys=" + first, "keys=late"));
  EXPECT_EQ(TolGmSessionReporting::UpdatedSessionDataKeyString.Get(), "");
}

TEST_F(ReportsTest, LegacyMarketingPostsItsTotals) {
  Configure(R"({"gameSettings": {"legacyMarketingEnabled": true}})");
  LaunchAndRegister();
  TolGm::Reporting().SaveAdWatched(AdFormat::Interstitial);
  TolGm::Reporting().UpdateEstimatedAdRevenue(7.9, AdFormat::Banner);
  LeaveAndReturnAfter(3s);
  LeaveAndReturnAfter(12500ms);
  RunSeconds(40);
  // The amounts are whole, 7.9 becoming 7 and 12.5 seconds 12, and the interstitial count is back
  // at 0 in the second report. No third one comes in the 40 seconds without a change of focus.
  EXPECT_THAT(Reports("/updateSession"),
              ElementsAre("playerId=ME&duration=3&rewardedWatched=0&interstitialWatched=1&"
                          "bannerWatched=0&estBannerRevenue=7&estInterstitialRevenue=0&"
                          "estRewardedRevenue=0",
                          HasSubstr("duration=12&rewardedWatched=0&interstitialWatched=0&")));
  EXPECT_THAT(Reports(SessionPath), IsEmpty());
}

TEST_F(ReportsTest, PaymentsQueueUpAndEachIsAnswered) {
  Launch();
  std::vector<bool> outcomes;
  const auto record = [&outcomes](bool isSuccess, const JsonValue&) {
    outcomes.push_back(isSuccess);
  };
  // An empty payment is answered with false and does not reach the backend, so three outcomes go
  // with two reports.
  TolGm::Reporting().Payment({}, record);
  TolGm::Reporting().Payment(
      {.Receipt = "one", .UserInitiated = true, .Price = 4.99, .Currency = "EUR"}, record);
  TolGm::Reporting().Payment({.IsSubscription = true, .Receipt = "two"}, record);
  // The second outcome belongs to the payment "one", so "two" is still on its way and a payment is
  // in progress.
  ASSERT_TRUE(RunUntil([&] { return outcomes.size() == 2; }));
  EXPECT_TRUE(TolGm::Reporting().IsPaymentInProgress());
  RunSeconds(0.2);
  EXPECT_FALSE(TolGm::Reporting().IsPaymentInProgress());
  EXPECT_THAT(outcomes, ElementsAre(false, true, true));
  EXPECT_THAT(
      Reports("/payment"),
      ElementsAre(
          "playerId=ME&isSubscription=0&receipt=one&price=4.99&currency=EUR&userInitiated=1",
          "playerId=ME&isSubscription=1&receipt=two&userInitiated=0"));
}

TEST_F(ReportsTest, OneTimeReportsAreRepeatedUntilTheyArriveAndThenNeverAgain) {
  LaunchAndRegister();
  TolGmConfig::ConversionData.Set("data");
  const auto sendAll = [] {
    TolGm::Reporting().UpdatePlayerAttribution();
    TolGm::Reporting().UpdatePushToken("token", "user");
    TolGm::Config().OnAdvertisingIdReceived("ad-1", true);
  };
  // First the cut network and then an answer that is not JSON keep the reports from counting as
  // delivered. After the good answer the second sendAll must add nothing, hence one report for
  // each path.
  Network::Conditions().IsCut = true;
  sendAll();
  RunSeconds(15);
  Network::Conditions().IsCut = false;
  for (const char* path : {"/updatePlayerAppsFlyerAttributes", "/updatePlayerPushAttributes",
                           "/updatePlayerAdvertiserId"}) {
    Answer(path, 200, "<html>");
  }
  RunSeconds(RetrySeconds);
  AnswerNormally();
  RunSeconds(RetrySeconds);
  sendAll();
  TolGm::Reporting().UpdateAbTestAttributes(3, 1);
  RunSeconds(1);
  EXPECT_THAT(Reports("/updatePlayerAppsFlyerAttributes"),
              ElementsAre("playerId=ME&conversionData=data"));
  EXPECT_THAT(Reports("/updatePlayerPushAttributes"), ElementsAre("playerId=ME&pushToken=token"));
  EXPECT_THAT(Reports("/updatePlayerAdvertiserId"), ElementsAre("playerId=ME&advertiserId=ad-1"));
  EXPECT_THAT(Reports("/updatePlayerAbTestAttributes"),
              ElementsAre("playerId=ME&abTestId=3&abTestGroup=1"));
}

TEST_F(ReportsTest, AnAttributionAnswerReplacesOnlyTheValuesThatItHas) {
  LaunchAndRegister();
  EXPECT_EQ(TolGmConfig::GetNonEmptyRefSource(), "Organic");
  TolGmConfig::ConversionData.Set("data");
  TolGmConfig::RefCampaign.Set("spring");
  // The answer has no campaign, so "spring" stays, while its refSource takes the place of the
  // "Organic" that is given when none is known.
  Answer("/updatePlayerAppsFlyerAttributes", 200,
         R"({"ServerReturnCode": 0, "refSource": "video"})");
  TolGm::Reporting().UpdatePlayerAttribution();
  RunSeconds(0.2);
  EXPECT_EQ(TolGmConfig::GetNonEmptyRefSource(), "video");
  EXPECT_EQ(TolGmConfig::RefCampaign.Get(), "spring");
}

}  // namespace
}  // namespace TollikGM
