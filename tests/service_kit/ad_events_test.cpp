// Every ad event, in the order in which the ad layer raises it, for each format and outcome.
#include "service_kit/ad_layer_test.h"

namespace TollikAds {
namespace {

// Runs a table of scripted ad scenarios through the controller and compares the recorded events
// with one expected string per case. A script raises the fake service's callbacks and calls the
// controller, while the run helpers move time on for cooldowns, waits and delayed results. The
// fixture launches the layer first and starts recording afterwards, so the launch adds nothing to
// a trace. Where a script takes the events halfway, the final comparison covers only those raised
// later.
struct EventCase {
  std::string Name;
  // Plays the ad against a layer that was launched 1.5 s ago, on a second run.
  std::function<void(AdLayerTest&, FakeMediation&, TolAdController&)> Play;
  // Compared as plain text, so order, spacing and repeats all count. The asterisk is no wildcard:
  // the trace itself must contain it in that place.
  std::string Events;
};

// GoogleTest finds this by its name and parameter types, and prints the case's name instead of the
// raw object when a case fails.
void PrintTo(const EventCase& eventCase, std::ostream* out) { *out << eventCase.Name; }

class AdEventsTest : public AdLayerTest, public testing::WithParamInterface<EventCase> {
 public:
  // The scripts are free lambdas, not members, so they need a public way to move time on.
  void RunFor(double seconds) { RunSeconds(seconds); }
};

// The scripts see the base type, but the cast holds because the one test that plays them passes an
// AdEventsTest. A second run starts with a cooldown of 30 s, of which the launch has used 1.5 s,
// so 30 s more end at 31.5 s, past its end.
void PastCooldown(AdLayerTest& test) { static_cast<AdEventsTest&>(test).RunFor(30); }
void Run(AdLayerTest& test, double seconds) { static_cast<AdEventsTest&>(test).RunFor(seconds); }

const EventCase Cases[] = {
    {"InterstitialWatched",
     [](AdLayerTest& test, FakeMediation& sdk, TolAdController& ads) {
       PastCooldown(test);
       sdk.HasInterstitial = true;
       sdk.InterstitialReady.Raise();
       // The returned text comes at once, but the event of the same name waits for the service's
       // shown callback. InterstitialShowFailed never raises that callback and has no AdStarted in
       // its trace.
       EXPECT_EQ(ads.StartInterstitial(), "AdStarted");
       Run(test, 0.1);
       sdk.InterstitialShown.Raise();
       sdk.ImpressionDataReady.Raise({.AdUnit = "interstitial", .AdNetwork = "Net"});
       sdk.InterstitialClosed.Raise();
       // The next ad's load is reported as a fill of its own, after the first ad has finished.
       sdk.InterstitialReady.Raise();
     },
     "AdRequestResult(Interstitial, Fill) InterstitialStartAttempted() AdStarted(Interstitial) "
     "ImpressionTracked(*) AdFinished(Interstitial, Watched) AdRequestResult(Interstitial, Fill)"},
    {"InterstitialOnCooldown",
     [](AdLayerTest&, FakeMediation& sdk, TolAdController& ads) {
       // An ad is ready, but only 1.5 s of the 30 s have passed. The refusal raises
       // InterstitialCantBeWatched and no InterstitialStartAttempted.
       sdk.HasInterstitial = true;
       EXPECT_EQ(ads.StartInterstitial(), "OnCooldown");
     },
     "InterstitialCantBeWatched()"},
    {"InterstitialNotReady",
     [](AdLayerTest& test, FakeMediation&, TolAdController& ads) {
       // With the cooldown over and nothing loaded, the answer is AdFailed and no event is raised
       // at all, hence the empty string.
       PastCooldown(test);
       EXPECT_EQ(ads.StartInterstitial(), "AdFailed");
     },
     ""},
    {"InterstitialNoFill",
     [](AdLayerTest&, FakeMediation& sdk, TolAdController&) {
       // Each failed load gets its own result, even when two in a row are alike. Codes 606 and 509
       // come out as NoFill, 508 as Fail.
       sdk.InterstitialLoadFailed.Raise({606, "no fill"});
       sdk.InterstitialLoadFailed.Raise({509, "no fill"});
       sdk.InterstitialLoadFailed.Raise({508, "broken"});
     },
     "AdRequestResult(Interstitial, NoFill) AdRequestResult(Interstitial, NoFill) "
     "AdRequestResult(Interstitial, Fail)"},
    {"InterstitialShowFailed",
     [](AdLayerTest& test, FakeMediation& sdk, TolAdController& ads) {
       PastCooldown(test);
       // The ready callback is not raised here, so the trace has no Fill. The flag that the layer
       // polls is enough to start the ad.
       sdk.HasInterstitial = true;
       ads.StartInterstitial();
       Run(test, 0.1);
       // Code 509 means NoFill for a load, but a failed show ends as Error.
       sdk.InterstitialShowFailed.Raise({509, "cannot show"});
     },
     "InterstitialStartAttempted() AdFinished(Interstitial, Error)"},
    {"RewardedWatched",
     [](AdLayerTest& test, FakeMediation& sdk, TolAdController& ads) {
       sdk.HasRewardedVideo = true;
       ads.StartRewarded("DoubleEarn");
       sdk.RewardedVideoOpened.Raise();
       sdk.ImpressionDataReady.Raise({.AdUnit = "rewarded_video", .AdNetwork = "Net"});
       // The name passed with this callback does not reach the game: RewardedVideoFinished carries
       // DoubleEarn, the name given to StartRewarded.
       sdk.RewardedVideoRewarded.Raise("Default");
       sdk.RewardedVideoClosed.Raise();
       // The outcome is not settled at the close itself, so the script needs this time before its
       // last events are raised.
       Run(test, 0.3);
     },
     "RewardedStartAttempted() RewardedVideoStartRequestReceivedLocally() AdStarted(RewardedVideo) "
     "ImpressionTracked(*) AdFinished(RewardedVideo, Watched) "
     "RewardedVideoFinished(DoubleEarn, Watched, *)"},
    {"RewardedRewardJustAfterTheClose",
     [](AdLayerTest& test, FakeMediation& sdk, TolAdController& ads) {
       sdk.HasRewardedVideo = true;
       ads.StartRewarded("Energy");
       sdk.RewardedVideoOpened.Raise();
       sdk.RewardedVideoClosed.Raise();
       // The reward comes 0.1 s after the close and still makes the outcome Watched. An outcome
       // settled at the close would have been Aborted, as in RewardedClosedEarly.
       Run(test, 0.1);
       sdk.RewardedVideoRewarded.Raise("Default");
       Run(test, 0.2);
     },
     "RewardedStartAttempted() RewardedVideoStartRequestReceivedLocally() AdStarted(RewardedVideo) "
     "AdFinished(RewardedVideo, Watched) RewardedVideoFinished(Energy, Watched, *)"},
    {"RewardedClosedEarly",
     [](AdLayerTest& test, FakeMediation& sdk, TolAdController& ads) {
       sdk.HasRewardedVideo = true;
       ads.StartRewarded("Banana");
       sdk.RewardedVideoOpened.Raise();
       sdk.RewardedVideoClosed.Raise();
       Run(test, 0.3);
     },
     "RewardedStartAttempted() RewardedVideoStartRequestReceivedLocally() AdStarted(RewardedVideo) "
     "AdFinished(RewardedVideo, Aborted) RewardedVideoFinished(Banana, Aborted, *)"},
    {"RewardedNoFillForFiveSeconds",
     [](AdLayerTest& test, FakeMediation&, TolAdController& ads) {
       ads.StartRewarded("Banana");
       // The wait lasts 5 s: at 4.9 s there is only its start to see, and at 5.1 s it has ended.
       // Taking the events in between proves that nothing ended it sooner, and leaves the string
       // below with the ending alone.
       Run(test, 4.9);
       EXPECT_EQ(test.TakeEvents(), "RewardedStartAttempted() StartedToWaitForRewardedVideo()");
       Run(test, 0.2);
     },
     "AdRequestResult(RewardedVideo, NoFill) RewardedVideoWatchableStateChanged(true) "
     "AdFinished(RewardedVideo, NotAvailable)"},
    {"RewardedLateFill",
     [](AdLayerTest& test, FakeMediation& sdk, TolAdController& ads) {
       ads.StartRewarded("WatchAd");
       Run(test, 2);
       sdk.HasRewardedVideo = true;
       // The availability callback starts the show by itself, 2 s into the wait, with no second
       // call to StartRewarded.
       sdk.RewardedVideoAvailabilityChanged.Raise(true);
       sdk.RewardedVideoOpened.Raise();
       sdk.RewardedVideoRewarded.Raise("Default");
       sdk.RewardedVideoClosed.Raise();
       // The wait's own timer has run out by now, and ends nothing.
       Run(test, 4);
     },
     "RewardedStartAttempted() StartedToWaitForRewardedVideo() AdRequestResult(RewardedVideo, "
     "Fill) "
     "StoppedToWaitForRewardedVideo() RewardedVideoStartRequestReceivedLocally() "
     "AdStarted(RewardedVideo) AdFinished(RewardedVideo, Watched) "
     "RewardedVideoFinished(WatchAd, Watched, *)"},
    // A fill that comes after the wait has given up shows nothing: the player was told already.
    {"RewardedFillAfterTheTimeOut",
     [](AdLayerTest& test, FakeMediation& sdk, TolAdController& ads) {
       ads.StartRewarded("Banana");
       Run(test, 5.1);
       // Both records are emptied after the time-out, so what remains is the effect of the late
       // fill alone: its request result, and no call to the service.
       test.TakeEvents();
       sdk.TakeCalls();
       sdk.HasRewardedVideo = true;
       sdk.RewardedVideoAvailabilityChanged.Raise(true);
       Run(test, 1);
       EXPECT_EQ(sdk.TakeCalls(), "");
     },
     "AdRequestResult(RewardedVideo, Fill)"},
    // A second request while the first waits joins the wait: one fill shows one video.
    {"RewardedAskedAgainWhileWaiting",
     [](AdLayerTest& test, FakeMediation& sdk, TolAdController& ads) {
       ads.StartRewarded("Banana");
       Run(test, 1);
       // The second request raises both of its events again, although it opens no second wait.
       ads.StartRewarded("Energy");
       Run(test, 1);
       sdk.TakeCalls();
       sdk.HasRewardedVideo = true;
       sdk.RewardedVideoAvailabilityChanged.Raise(true);
       // The fill comes at 2 s and this runs on to 7 s, past 5 s from either request, so a second
       // show or a late time-out would be noticed.
       Run(test, 5);
       EXPECT_EQ(sdk.TakeCalls(), "ShowRewardedVideo");
     },
     "RewardedStartAttempted() StartedToWaitForRewardedVideo() RewardedStartAttempted() "
     "StartedToWaitForRewardedVideo() AdRequestResult(RewardedVideo, Fill) "
     "StoppedToWaitForRewardedVideo() RewardedVideoStartRequestReceivedLocally()"},
    // The timer of a wait that has filled leaves a later wait its full five seconds.
    {"RewardedWaitAfterAFilledOne",
     [](AdLayerTest& test, FakeMediation& sdk, TolAdController& ads) {
       ads.StartRewarded("Banana");
       Run(test, 1);
       sdk.HasRewardedVideo = true;
       sdk.RewardedVideoAvailabilityChanged.Raise(true);
       sdk.RewardedVideoOpened.Raise();
       sdk.RewardedVideoClosed.Raise();
       Run(test, 1);
       // The flag does not fall by itself after a show. Left true, it would let the next request
       // start a video at once instead of waiting.
       sdk.HasRewardedVideo = false;
       ads.StartRewarded("Energy");
       test.TakeEvents();
       // The first wait began at 0 s and its timer falls due at 5 s; the second began at 2 s and
       // is due at 7 s. This run ends at 6 s with no event, so the old timer ended nothing, and
       // the next one ends at 7.2 s with the time-out.
       Run(test, 4);
       EXPECT_EQ(test.TakeEvents(), "");
       Run(test, 1.2);
     },
     "AdRequestResult(RewardedVideo, NoFill) RewardedVideoWatchableStateChanged(true) "
     "AdFinished(RewardedVideo, NotAvailable)"},
    {"RewardedShowFailed",
     [](AdLayerTest& test, FakeMediation& sdk, TolAdController& ads) {
       sdk.HasRewardedVideo = true;
       ads.StartRewarded("Banana");
       // The show fails before the video opens, so there is no AdStarted, and the ending is
       // AdFinished with Error and no RewardedVideoFinished.
       sdk.RewardedVideoShowFailed.Raise({509, "cannot show"});
       Run(test, 0.3);
     },
     "RewardedStartAttempted() RewardedVideoStartRequestReceivedLocally() "
     "AdFinished(RewardedVideo, Error)"},
    {"RewardedUnavailableThenAvailable",
     [](AdLayerTest&, FakeMediation& sdk, TolAdController&) {
       // Losing availability raises no event; only the change to true is reported, as a fill.
       sdk.RewardedVideoAvailabilityChanged.Raise(false);
       sdk.RewardedVideoAvailabilityChanged.Raise(true);
     },
     "AdRequestResult(RewardedVideo, Fill)"},
    {"BannerLoadedStaysHiddenUntilAsked",
     [](AdLayerTest& test, FakeMediation& sdk, TolAdController& ads) {
       // Loading alone reports the banner as hidden, and does so before the fill. It becomes
       // visible with StartBanner.
       sdk.BannerLoaded.Raise();
       ads.StartBanner();
       sdk.ImpressionDataReady.Raise({.AdUnit = "banner", .AdNetwork = "Net"});
       ads.ToggleBannerVisibility(false);
       Run(test, 0.1);
     },
     "BannerVisibilityStateChanged(false) AdRequestResult(Banner, Fill) "
     "BannerVisibilityStateChanged(true) ImpressionTracked(*) BannerVisibilityStateChanged(false)"},
    {"BannerFailures",
     [](AdLayerTest&, FakeMediation& sdk, TolAdController&) {
       sdk.BannerLoadFailed.Raise({509, "no fill"});
       sdk.BannerLoadFailed.Raise({1, "broken"});
     },
     "AdRequestResult(Banner, NoFill) AdRequestResult(Banner, Fail)"},
    {"ForcedAdsSwitchedOff",
     [](AdLayerTest&, FakeMediation& sdk, TolAdController& ads) {
       sdk.BannerLoaded.Raise();
       ads.StartBanner();
       // The visible banner is hidden before the change of the forced ads is announced, so a
       // listener to that change finds the banner already gone.
       ads.SetIsForcedAdsActive(false);
       EXPECT_EQ(ads.StartInterstitial(), "OnCooldown");
     },
     "BannerVisibilityStateChanged(false) AdRequestResult(Banner, Fill) "
     "BannerVisibilityStateChanged(true) BannerVisibilityStateChanged(false) "
     "IsForcedAdsActiveChanged(false) InterstitialCantBeWatched()"},
};

TEST_P(AdEventsTest, RaisesItsEventsInOrder) {
  Launch();
  WatchEvents();
  GetParam().Play(*this, _sdk, *_controller);
  EXPECT_EQ(TakeEvents(), GetParam().Events);
}

// The case names become part of the test names, so they must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EachAd, AdEventsTest, testing::ValuesIn(Cases),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace TollikAds
