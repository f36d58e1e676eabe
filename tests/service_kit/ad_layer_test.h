// The base of the ad layer's tests: the layer and its controller over a mediation service that
// the test answers for, with every ad event written down.
#pragma once

#include "engine/storage/preferences.h"
#include "service_kit/ads/tol_ad_controller.h"
#include "support/engine_test.h"
#include "support/event_trace.h"

namespace TollikAds {

// Does nothing by itself: the test raises its callbacks.
class FakeMediation final : public platform::AdMediation {
 public:
  void Init(const std::string& appKey, platform::AdUnitKind kind) override {
    // The kind is written as its number, so an expected string has to use the number too.
    Note(fmt::format("Init({}, {})", appKey, static_cast<int>(kind)));
  }
  void SetAdaptersDebug(bool isOn) override { Note(fmt::format("SetAdaptersDebug({})", isOn)); }
  // The id is left out of the note, so expected strings do not depend on which user is set.
  void SetUserId(const std::string& /*userId*/) override { Note("SetUserId"); }
  void SetConsent(bool hasConsent) override { Note(fmt::format("SetConsent({})", hasConsent)); }
  void SetMetaData(const std::string& key, const std::string& value) override {
    Note(fmt::format("SetMetaData({}, {})", key, value));
  }
  void OnApplicationPause(bool isPaused) override { Note(fmt::format("Pause({})", isPaused)); }
  void ValidateIntegration() override { Note("ValidateIntegration"); }
  void LoadBanner(platform::BannerPosition /*position*/) override { Note("LoadBanner"); }
  void DisplayBanner() override { Note("DisplayBanner"); }
  void HideBanner() override { Note("HideBanner"); }
  void LoadInterstitial() override { Note("LoadInterstitial"); }
  // The two queries leave no note, so the layer may poll them as often as it likes without
  // changing what TakeCalls returns.
  bool IsInterstitialReady() const override { return HasInterstitial; }
  void ShowInterstitial() override { Note("ShowInterstitial"); }
  bool IsRewardedVideoAvailable() const override { return HasRewardedVideo; }
  void ShowRewardedVideo() override { Note("ShowRewardedVideo"); }

  // The calls since they were last taken, joined by blanks.
  std::string TakeCalls() { return fmt::to_string(fmt::join(std::exchange(_calls, {}), " ")); }

  // Both flags keep the value the test gave them: showing an ad does not use it up, so a script
  // that wants none left must set the flag back to false.
  bool HasInterstitial = false;
  bool HasRewardedVideo = false;

 private:
  void Note(std::string call) { _calls.push_back(std::move(call)); }
  std::vector<std::string> _calls;
};

// A base of its own, so that the service outlives the layer's destruction in the engine's reset.
struct FakeMediationHolder {
  FakeMediation _sdk;
};

// The holder has to stay the first base. Bases are destroyed in reverse order, so the engine's
// part goes first while _sdk is still alive for the layer that uses it.
class AdLayerTest : protected FakeMediationHolder, public engine::EngineTest {
 public:
  // Public because the table's scripts call it through a reference from outside the class. It also
  // empties the trace.
  std::string TakeEvents() { return _trace.Take(); }

 protected:
  // The time Launch lets pass. Cooldowns count from the start of the run, so right after a launch
  // a cooldown of 30 s has 28.5 s left.
  static constexpr double UntilOnline = 1.5;

  // A second run, with consent given, unless the test has stored otherwise.
  void Launch(TolAdSettings settings = DefaultSettings()) {
    // Both values must be stored before the layer and the controller are added. The HasKey checks
    // keep what a test or an earlier run has left, which a relaunch on the same preferences
    // depends on.
    if (!Preferences::HasKey(TolAd::UserConsentKey)) Preferences::SetInt(TolAd::UserConsentKey, 1);
    if (!Preferences::HasKey(TolAdController::IsFirstSessionKey)) {
      Preferences::SetInt(TolAdController::IsFirstSessionKey, 0);
    }
    // Layer and controller share one object, so destroying the layer's host ends both. A further
    // launch creates a new object and points both handles at it.
    Object& ads = Object::Create("TolAd");
    _layer = ads.Add<TolAd>(_sdk, std::move(settings));
    _controller = ads.Add<TolAdController>();
    RunSeconds(UntilOnline);
  }

  static TolAdSettings DefaultSettings() {
    TolAdSettings settings;
    // A designated initializer takes an expression, not statements, so a lambda called on the spot
    // fills the map. Only Android's production environment gets a key.
    settings.UnitKeys.insert_or_assign("games.tollik.zubo", PlatformSettings{.Android = [] {
                                         Platforms platforms;
                                         platforms.insert_or_assign(AdEnvironment::Production,
                                                                    AdUnit{"app-key"});
                                         return platforms;
                                       }()});
    // A test that needs other consent rules changes a copy of these settings and passes it to
    // Launch.
    settings.GDPR.Locations = {"DE", "FR"};
    settings.CCPA.AutoConsent = true;
    return settings;
  }

  // Call this after Launch to keep the launch's own events out of the trace. The events belong to
  // the classes, not to an instance, so watching goes on across a relaunch. An event that is not
  // listed here goes unnoticed by the comparisons, and the names given here are the ones that
  // expected strings must use.
  void WatchEvents() {
    _trace.Watch("AdRequestResult", TolAdController::AdRequestResult);
    _trace.Watch("AdStarted", TolAdController::AdStarted);
    _trace.Watch("AdFinished", TolAdController::AdFinished);
    _trace.Watch("RewardedVideoFinished", TolAdController::RewardedVideoFinished);
    _trace.Watch("BannerVisibilityStateChanged", TolAdController::BannerVisibilityStateChanged);
    _trace.Watch("RewardedVideoWatchableStateChanged",
                 TolAdController::RewardedVideoWatchableStateChanged);
    _trace.Watch("RewardedVideoStartRequestReceivedLocally",
                 TolAdController::RewardedVideoStartRequestReceivedLocally);
    _trace.Watch("InterstitialStartAttempted", TolAdController::InterstitialStartAttempted);
    _trace.Watch("RewardedStartAttempted", TolAdController::RewardedStartAttempted);
    _trace.Watch("StartedToWaitForRewardedVideo", TolAdController::StartedToWaitForRewardedVideo);
    _trace.Watch("StoppedToWaitForRewardedVideo", TolAdController::StoppedToWaitForRewardedVideo);
    _trace.Watch("InterstitialCantBeWatched", TolAdController::InterstitialCantBeWatched);
    _trace.Watch("DisableForcedAdTimerFinished", TolAdController::DisableForcedAdTimerFinished);
    _trace.Watch("IsForcedAdsActiveChanged", TolAdController::IsForcedAdsActiveChanged);
    _trace.Watch("ImpressionTracked", TolAd::ImpressionTracked);
    _trace.Watch("ConsentTriggered", TolAd::ConsentTriggered);
  }

  // Network and revenue are fixed, so two impressions made here differ only in their unit.
  platform::AdImpression Impression(std::string unit) const {
    return {.AdUnit = std::move(unit), .AdNetwork = "Net", .Revenue = 0.0025};
  }

  Handle<TolAd> _layer;
  Handle<TolAdController> _controller;
  EventTrace _trace;
};

}  // namespace TollikAds
