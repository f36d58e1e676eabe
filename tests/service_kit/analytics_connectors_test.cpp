// The kit's analytics hub and its connectors, over services that the test reads back.
#include <gmock/gmock.h>

#include "engine/storage/preferences.h"
#include "game_management/client/tol_gm_config.h"
#include "service_kit/ads/tol_ad_controller.h"
#include "service_kit/analytics/tol_analytics_controller.h"
#include "service_kit/analytics/tol_firebase_controller.h"
#include "service_kit/attribution/tol_gm_apps_flyer_controller.h"
#include "stand_ins/analytics/analytics_stand_in.h"
#include "support/engine_test.h"

namespace TollikAnalytics {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Takes what the connectors send, as "NAME {parameters}".
class RecordingAnalytics final : public platform::Analytics {
 public:
  // The refusal is thrown before the state changes, so a refused start leaves the service
  // Uninitialized.
  void Start(const std::string& /*environmentName*/) override {
    if (Refuses) throw std::runtime_error("no consent");
    _state = platform::AnalyticsState::Initializing;
  }
  platform::AnalyticsState State() const override { return _state; }
  // The callback is kept instead of being answered, so a test can act while the dependency check
  // is still pending.
  void CheckDependencies(std::function<void(platform::DependencyStatus)> answer) override {
    _answer = std::move(answer);
  }
  // Name and parameters are joined into one string, so a comparison also covers the order of the
  // parameters and how their numbers are written, such as 25.0.
  void RecordEvent(const std::string& name,
                   const std::vector<platform::AnalyticsParameter>& parameters) override {
    Events.push_back(name + " " + zubo::AnalyticsStandIn::ParametersJson(parameters));
  }
  // Needs an earlier CheckDependencies call: until then the stored function is empty, and calling
  // it throws std::bad_function_call.
  void Answer(platform::DependencyStatus status) { _answer(status); }

  std::vector<std::string> Events;
  bool Refuses = false;

 private:
  platform::AnalyticsState _state = platform::AnalyticsState::Uninitialized;
  std::function<void(platform::DependencyStatus)> _answer;
};

// Two separate recorders, because the hub and the second connector hear the same ad events but
// pass on different ones.
struct Services {
  RecordingAnalytics EngineAnalytics;
  RecordingAnalytics Firebase;
};

// Services is the first base, so it is constructed before the engine fixture and destroyed after
// it. The hub and the connector hold on to these recorders, which therefore have to outlive
// whatever the engine fixture tears down. Swapping the bases would reverse that.
class AnalyticsConnectorsTest : protected Services, public engine::EngineTest {
 protected:
  // The service is handed over before Initialize, which is expected to ask it for the dependency
  // check; the test that calls Answer relies on that. The frames then let the new hub start before
  // a test raises its events.
  void SetUp() override {
    Object::Create("Hub").Add<TolAnalyticsController>(EngineAnalytics);
    TolFirebaseController::UseService(&Firebase);
    TolFirebaseController::Initialize();
    RunFrames();
  }

  // Raises the static event that both connectors listen to, with a fixed network and format, so
  // that a test varies only the ad unit, the revenue and the currency.
  static void Impression(std::string adUnit, double revenue, std::string currency = "USD") {
    TollikAds::TolAd::ImpressionTracked.Raise({.AdUnit = std::move(adUnit),
                                               .AdNetwork = "Net",
                                               .Revenue = revenue,
                                               .Currency = std::move(currency),
                                               .AdFormat = "Bidding"});
  }
};

TEST_F(AnalyticsConnectorsTest, AnImpressionIsAContentViewWorthItsRevenueTimesTenThousand) {
  Impression("Fullscreen", 0.0025);
  // 0.0025 times 10000 gives the 25.0 in valueToSum, and the ad unit "Fullscreen" is reported as
  // the content type "Interstitial".
  EXPECT_THAT(EngineAnalytics.Events,
              ElementsAre(R"(mobile_content_view {"content_type":"Interstitial",)"
                          R"("currency_type":"USD","valueToSum":25.0})"));
  // Sent before the dependency check has answered, as both of its events.
  EXPECT_THAT(Firebase.Events,
              ElementsAre(testing::StartsWith("ad_impression {\"ad_platform\":\"mediation\""),
                          testing::StartsWith("custom_ad_impression {")));
}

TEST_F(AnalyticsConnectorsTest, AnImpressionWithoutAnAdUnitOrACurrencyIsNotPassedOn) {
  // Each call lacks one of the two fields and has a valid revenue, so either gap alone must be
  // enough to hold the event back.
  Impression("", 0.01);
  Impression("banner", 0.01, "");
  EXPECT_THAT(EngineAnalytics.Events, IsEmpty());
}

TEST_F(AnalyticsConnectorsTest, OnlyABannerFillOfTheRequestResultsIsReported) {
  using TollikAds::AdNetworkResult;
  using TollikAds::TolAdController;
  // The first result has the right format without a fill, the second a fill of another format;
  // neither may leave a trace. The banner fill is what becomes BannerWatched.
  TolAdController::AdRequestResult.Raise(AdFormat::Banner, AdNetworkResult::NoFill);
  TolAdController::AdRequestResult.Raise(AdFormat::Interstitial, AdNetworkResult::Fill);
  TolAdController::AdRequestResult.Raise(AdFormat::Banner, AdNetworkResult::Fill);
  // A banner's start adds no event of its own, so the expected list goes straight from the fill to
  // RewardedShow.
  TolAdController::AdStarted.Raise(AdFormat::Banner);
  TolAdController::AdStarted.Raise(AdFormat::RewardedVideo);
  EXPECT_THAT(EngineAnalytics.Events, ElementsAre("BannerWatched {}", "RewardedShow {}"));
  // The second connector takes the rewarded start but not the banner fill.
  EXPECT_THAT(Firebase.Events, ElementsAre("RewardedShow {}"));
}

TEST_F(AnalyticsConnectorsTest, ARewardedResultCarriesItsSourceAndResultOnlyWhenItHasASource) {
  using TollikAds::TolAdController;
  // An empty source suppresses the whole event, so the three raises give two entries.
  TolAdController::RewardedVideoFinished.Raise("", AdUserResult::Watched, {});
  TolAdController::RewardedVideoFinished.Raise("DoubleEarn", AdUserResult::Aborted, {});
  TolAdController::RewardedVideoFinished.Raise("Energy", AdUserResult::Watched,
                                               {{"Result", "stale"}, {"Stage", "3"}});
  // Watched is written as 0 and Aborted as 1. In the last entry the caller's "stale" result gives
  // way to the real one: Stage stays in front, and Reason and Result follow it, with Result
  // present once.
  EXPECT_THAT(EngineAnalytics.Events,
              ElementsAre(R"(RewardedVideoDetails {"Reason":"DoubleEarn","Result":1})",
                          R"(RewardedVideoDetails {"Stage":"3","Reason":"Energy","Result":0})"));
}

TEST_F(AnalyticsConnectorsTest, AReportLeavesOutAbsentValuesAndKeepsTheCallersValueToSum) {
  // The value argument is added as valueToSum only if the parameters don't already hold that key.
  // "Custom" gets 2.0 appended, while "Own" keeps its 7.0 and the argument 2.0 is dropped. A
  // parameter without a value is left out entirely, not written as null.
  TolAnalyticsController::Report("Custom", 2.0f,
                                 ReportParameters{{"kept", std::string("yes")}, {"absent", {}}});
  TolAnalyticsController::Report("Own", 2.0f, ReportParameters{{"valueToSum", 7.0}});
  EXPECT_THAT(EngineAnalytics.Events, ElementsAre(R"(Custom {"kept":"yes","valueToSum":2.0})",
                                                  R"(Own {"valueToSum":7.0})"));
}

TEST_F(AnalyticsConnectorsTest, TheFirstLevelIsReportedOnceForTheInstall) {
  // The second call must find the stored flag set and send nothing.
  TolAnalyticsController::ReportFirstLevelCompleted();
  TolAnalyticsController::ReportFirstLevelCompleted();
  EXPECT_THAT(EngineAnalytics.Events, ElementsAre("FirstLevelCompleted {}"));
  EXPECT_TRUE(TolAnalyticsController::FirstLevelCompleted());
}

TEST_F(AnalyticsConnectorsTest, AFailedDependencyCheckStopsOnlyTheRevenue) {
  // Answered before the impression, so the connector already knows of the failure when the revenue
  // event arrives. A custom event does not depend on that answer and still goes out.
  Firebase.Answer(platform::DependencyStatus::UnavailableMissing);
  Impression("banner", 0.01);
  TolFirebaseController::SendCustomEvent("Still");
  EXPECT_THAT(Firebase.Events, ElementsAre("Still {}"));
  // A failed check is an expected outcome and must not be recorded as a fault.
  EXPECT_THAT(TakeFaults(), IsEmpty());
}

TEST_F(AnalyticsConnectorsTest, AHubThatIsGoneHearsNoMoreAdEvents) {
  // The ad events are static and outlive the hub, so its subscriptions have to end with the
  // object. If one survived, the two raises below would still reach the recorder.
  Object::FindByName("Hub")->DestroyNow();
  RunFrames();
  Impression("Fullscreen", 0.01);
  TollikAds::TolAdController::AdStarted.Raise(AdFormat::Interstitial);
  EXPECT_THAT(EngineAnalytics.Events, IsEmpty());
}

// The attribution connector over a service that keeps what it is told.
class RecordingAttribution final : public platform::Attribution {
 public:
  void SetIsDebug(bool) override {}
  void StartAdRevenue() override {}
  void SetCustomerUserId(const std::string&) override {}
  void InitSdk(const std::string&, const std::string&) override {}
  void EnableAndroidIdCollection(bool) override {}
  void StartPurchaseConnector() override {}
  void StartSdk() override {}
  // This fixed id reappears as appsFlyerId in the stored conversion data.
  std::string AttributionId() const override { return "AF-1"; }
  // Only the name is kept, so the tests on these events say nothing about the values sent along
  // with them.
  void SendEvent(const std::string& name, const platform::AttributionValues&) override {
    Events.push_back(name);
  }
  // The values are appended in iteration order, which makes that order part of the compared line.
  // The second argument is ignored.
  void LogAdRevenue(const std::string& network, const std::string&, double revenue,
                    const std::string& currency,
                    const platform::AttributionValues& values) override {
    std::string line = fmt::format("{} {} {}", network, revenue, currency);
    for (const auto& [name, value] : values) line += fmt::format(" {}={}", name, value);
    Revenues.push_back(line);
  }
  void Log(const std::string&, const std::string&) override {}

  std::vector<std::string> Events;
  std::vector<std::string> Revenues;
};

// Kept in a base of its own for the same reason as Services above: the SDK recorder must exist
// before the engine fixture and outlive the connector that refers to it.
struct AttributionService {
  RecordingAttribution Sdk;
};

class AttributionConnectorTest : protected AttributionService, public engine::EngineTest {
 protected:
  // The subscription is made before the first frames run, so a check completed during them would
  // also land in Checks.
  void SetUp() override {
    _connector = &Object::Create("AppsFlyer")
                      .Add<TollikAttribution::TolGMAppsFlyerController>(Sdk, "key", "app.id");
    _connector->DeeplinkCheckCompleted.Subscribe(
        Forever, [this](bool isDeeplink) { Checks.push_back(isDeeplink); });
    RunFrames();
  }

  TollikAttribution::TolGMAppsFlyerController* _connector = nullptr;
  std::vector<bool> Checks;
};

TEST_F(AttributionConnectorTest, AFirstLaunchStoresTheDataWithoutTheExcludedKeys) {
  // Of the seven keys, is_first_launch, click_time, af_message and iscache are dropped. What
  // remains is stored together with the attribution id, with the keys in alphabetical order.
  Sdk.ConversionDataReceived.Raise(
      R"({"is_first_launch":true,"af_status":"Non-organic","click_time":"1","media_source":"x",)"
      R"("af_message":"m","iscache":true})");
  EXPECT_EQ(TollikGM::TolGmConfig::ConversionData.Get(),
            R"({"af_status":"Non-organic","appsFlyerId":"AF-1","media_source":"x"})");
  EXPECT_TRUE(_connector->IsDeeplinkSession());
  EXPECT_THAT(Checks, ElementsAre(true));

  // A later launch keeps the stored data; without a status the session counts as a deep link.
  Sdk.ConversionDataReceived.Raise(R"({"is_first_launch":false,"media_source":"y"})");
  // "x" is the media source of the first launch. Had the later data been stored, "y" would have
  // replaced it.
  EXPECT_THAT(TollikGM::TolGmConfig::ConversionData.Get(), testing::HasSubstr("\"x\""));
  EXPECT_TRUE(_connector->IsDeeplinkSession());
  // The second check is announced as false although IsDeeplinkSession still answers true, so a
  // subscriber can't treat the event's value and that getter as the same thing.
  EXPECT_THAT(Checks, ElementsAre(true, false));
}

TEST_F(AttributionConnectorTest, AdEventsBecomeNamedEvents) {
  using TollikAds::TolAdController;
  // A rewarded video that was not available gets an event, while a failed banner request gets
  // none, so the four calls give three names.
  TolAdController::AdFinished.Raise(AdFormat::RewardedVideo, AdUserResult::NotAvailable);
  TolAdController::AdRequestResult.Raise(AdFormat::Banner, TollikAds::AdNetworkResult::Fail);
  TolAdController::InterstitialStartAttempted.Raise();
  // The level is appended to the event name itself, so 7 becomes level_reached_7.
  _connector->SendLevelReachedEvent(7);
  EXPECT_THAT(Sdk.Events,
              ElementsAre("RewardedNotReady", "InterstitialAttempt", "level_reached_7"));
}

// The service reads the impression's values in the order in which they were written.
TEST_F(AttributionConnectorTest, AnImpressionIsLoggedAsAdRevenueWithItsValuesInOrder) {
  // The expected line starts its values with ad_format although AdUnit is the first field here:
  // the order is the connector's own and not that of the struct. Network, revenue and currency
  // appear twice, once as direct arguments and once among the values.
  TollikAds::TolAd::ImpressionTracked.Raise({.AdUnit = "Fullscreen",
                                             .AdNetwork = "Net",
                                             .Revenue = 0.0025,
                                             .Currency = "USD",
                                             .AdFormat = "Bidding",
                                             .Country = "TR",
                                             .Placement = "Victory",
                                             .EcpmPayload = "p"});
  EXPECT_THAT(Sdk.Revenues,
              ElementsAre("Net 0.0025 USD ad_format=Bidding ad_unit=Fullscreen ad_network=Net "
                          "revenue=0.0025 currency=USD country=TR placement=Victory "
                          "ecpmPayload=p"));
}

}  // namespace
}  // namespace TollikAnalytics
