// The ad layer's policy: the interstitial cooldown, the period without forced ads, and impressions.
#include "game_management/utils/date_time_extensions.h"
#include "service_kit/ad_layer_test.h"

namespace TollikAds {
namespace {

// Checks when the controller allows forced ads and what the layer passes on about an impression.
// The tests read the next interstitial date and the controller's answers, move time on, and raise
// the service's callbacks by hand. What must outlast a run is kept in the preferences, so a
// relaunch destroys the layer's object and launches again on the same store. Figures read right
// after a launch are lower by the 1.5 s that the launch takes.
class AdPolicyTest : public AdLayerTest {
 protected:
  double SecondsToNextInterstitial() const {
    return (_controller->NextInterstitalDate() - Clock::UtcNow()).TotalSeconds();
  }
  // Shows a ready interstitial to its end.
  void WatchInterstitial() {
    // The cooldown must be over before this is called. A failed assertion here leaves only this
    // helper, not the test that called it. The ready flag stays true afterwards.
    _sdk.HasInterstitial = true;
    ASSERT_EQ(_controller->StartInterstitial(), "AdStarted");
    RunSeconds(0.1);
    _sdk.InterstitialShown.Raise();
    _sdk.InterstitialClosed.Raise();
  }
  // Ends this run and begins the next on the same preferences.
  void Relaunch(double afterSeconds) {
    // The old layer goes before the clock jumps, so the time between the runs passes with no layer
    // alive to act on it. Launch then replaces both handles, which refer to destroyed components
    // until then.
    _layer->Host().DestroyNow();
    RunFrames();
    _clock.Advance(TimeSpan::FromSeconds(afterSeconds));
    Launch();
  }
};

TEST_F(AdPolicyTest, AWatchedInterstitialStartsTheCooldownAndAFailedOneDoesNot) {
  Launch();
  EXPECT_NEAR(SecondsToNextInterstitial(), 30 - UntilOnline, 0.05) << "a second run waits 30 s";
  RunSeconds(30);
  WatchInterstitial();
  EXPECT_NEAR(SecondsToNextInterstitial(), 30, 0.05);
  EXPECT_EQ(TolAdController::ShownInterstitialCount(), 1);
  // One second of the new 30 s is left, and the ready flag is still true, so the refusal can only
  // come from the cooldown.
  RunSeconds(29);
  EXPECT_EQ(_controller->StartInterstitial(), "OnCooldown") << "though one is ready";
  EXPECT_EQ(TolAdController::ShownInterstitialCount(), 1) << "a request counts for nothing";

  // 29 s and 2 s make 31 s, just past the cooldown. The date saved next has therefore passed
  // already, and a failed show must neither move it nor raise the count.
  RunSeconds(2);
  const DateTime next = _controller->NextInterstitalDate();
  ASSERT_EQ(_controller->StartInterstitial(), "AdStarted");
  RunSeconds(0.1);
  _sdk.InterstitialShowFailed.Raise({509, "cannot show"});
  EXPECT_EQ(_controller->NextInterstitalDate(), next);
  EXPECT_EQ(TolAdController::ShownInterstitialCount(), 1);
}

TEST_F(AdPolicyTest, TheFirstSessionWaitsLongerForItsFirstInterstitial) {
  // Launch would store the first-session key as 0, so the layer is built by hand with that key
  // absent. Only then does the 120 s wait apply.
  Preferences::SetInt(TolAd::UserConsentKey, 1);
  Object& ads = Object::Create("TolAd");
  _layer = ads.Add<TolAd>(_sdk, DefaultSettings());
  _controller = ads.Add<TolAdController>();
  RunSeconds(UntilOnline);
  EXPECT_NEAR(SecondsToNextInterstitial(), 120 - UntilOnline, 0.05);
  // The first run has stored the key itself. Launch leaves it alone on the relaunch, and the wait
  // drops to 30 s.
  EXPECT_TRUE(Preferences::HasKey(TolAdController::IsFirstSessionKey));
  Relaunch(10);
  EXPECT_NEAR(SecondsToNextInterstitial(), 30 - UntilOnline, 0.05);
}

TEST_F(AdPolicyTest, TheCooldownOperationsMoveTheNextDate) {
  Launch();
  _controller->RemoveInterstitialCooldown();
  EXPECT_FALSE(_controller->IsInterstitialInCooldown());
  _controller->ResetInterstitialCooldown();
  EXPECT_NEAR(_controller->RemainingInterstitialCooldown(), 30, 0.05);
  _controller->DelayInterstitialAdsFor(0);
  EXPECT_NEAR(_controller->RemainingInterstitialCooldown(), 30, 0.05);
  // The units differ: this takes minutes and the delay below takes seconds, so the sum is 600 + 60
  // = 660 s.
  _controller->DisableForcedAdsFor(10);
  _controller->DelayInterstitialAdsFor(60);
  EXPECT_NEAR(_controller->RemainingInterstitialCooldown(), 10 * 60 + 60, 0.05)
      << "counted from the end of the period without forced ads";
}

TEST_F(AdPolicyTest, PeriodsWithoutForcedAdsAddUpAndOutlastARestart) {
  Launch();
  WatchEvents();
  const DateTime start = Clock::UtcNow();
  // Zero and negative lengths are ignored: no date is stored and the forced ads stay on.
  for (const int minutes : {0, -5}) _controller->DisableForcedAdsFor(minutes);
  EXPECT_FALSE(Preferences::HasKey(TolAdController::AdsDisabledUntilDateKey));
  EXPECT_TRUE(_controller->IsForcedAdsActive());

  // The second period is added to the end of the first, giving 60 minutes from the start rather
  // than 30.
  _controller->DisableForcedAdsFor(30);
  _controller->DisableForcedAdsFor(30);
  const DateTime until = start + TimeSpan::FromMinutes(60);
  EXPECT_EQ(Preferences::GetString(TolAdController::AdsDisabledUntilDateKey, ""),
            DateTimeExtensions::ToGeneralDate(until));
  EXPECT_FALSE(_controller->IsForcedAdsActive());
  EXPECT_FALSE(_layer->IsInterstitialActive());
  EXPECT_FALSE(_layer->IsBannerActive());
  // Rewarded videos are not forced ads, so they stay active while interstitials and banners are
  // off.
  EXPECT_TRUE(_layer->IsRewardedVideoActive());

  // 50 of the 60 minutes pass between the runs, which leaves 10 for the new run to wait out.
  Relaunch(50 * 60);
  EXPECT_FALSE(_layer->IsInterstitialActive()) << "the stored date is read at the start";
  EXPECT_TRUE(_layer->IsRewardedVideoActive());
  TakeEvents();
  // The launch has used 1.5 s of the 600 s left, so this runs the other 598.5 s and one more,
  // enough for the timer to finish.
  RunSeconds(10 * 60 - UntilOnline + 1);
  EXPECT_TRUE(_layer->IsInterstitialActive());
  EXPECT_TRUE(_layer->IsBannerActive());
  EXPECT_EQ(TakeEvents(), "DisableForcedAdTimerFinished()");
}

TEST_F(AdPolicyTest, AnImpressionIsPassedOnWithItsRevenueInDollars) {
  Launch();
  std::vector<TolImpressionData> impressions;
  TolAd::ImpressionTracked.Subscribe(
      Forever, [&](const TolImpressionData& impression) { impressions.push_back(impression); });
  _sdk.ImpressionDataReady.Raise({.AdUnit = "rewarded_video",
                                  .AdNetwork = "Net",
                                  .InstanceName = "RealTimeBIDDING",
                                  .Revenue = 0.0025,
                                  .Country = "DE",
                                  .Placement = "Home",
                                  .EncryptedCpm = "cpm"});
  // The revenue is not given here, and it arrives as 0.
  _sdk.ImpressionDataReady.Raise({.AdUnit = "", .AdNetwork = "Net"});
  ASSERT_EQ(impressions.size(), 2) << "one without a unit is passed on all the same";
  const TolImpressionData& first = impressions[0];
  EXPECT_EQ(first.Revenue, 0.0025);
  // The raised impression names no currency; the layer adds it.
  EXPECT_EQ(first.Currency, "USD");
  EXPECT_EQ(first.AdNetwork, "Net") << "the bidding label is for the service's report only";
  EXPECT_EQ(first.AdFormat, "RealTimeBIDDING");
  EXPECT_EQ(first.Country + first.Placement + first.EcpmPayload, "DEHomecpm");
  EXPECT_EQ(impressions[1].Revenue, 0);
}

}  // namespace
}  // namespace TollikAds
