/*
 * Starts and queries interstitials, rewarded videos and banners through the TolAd layer and keeps
 * the interstitial cooldown as one UTC date. StartInterstitial compares that date with the clock
 * before it asks the layer. A watched interstitial sets the date afresh, while a changed remote
 * cooldown and the length of a rewarded video shift it. The finish handlers settle the date first
 * and raise the static events afterwards, so listeners see the new state.
 */
#include "engine/storage/preferences.h"
#include "game_management/utils/date_time_extensions.h"
#include "game_management/utils/internet_connection_controller.h"
#include "service_kit/ads/tol_ad_controller.h"

namespace TollikAds {

using DateTimeExtensions::ToGeneralDate;

std::string TolAdController::StartInterstitial() {
  std::string result;
  if (IsInterstitialInCooldown()) {
    Log.Warning(fmt::format("Interstitial can't be watched now. Wait {} seconds.",
                            RemainingInterstitialCooldown()),
                "StartInterstitial");
    InterstitialCantBeWatched.Raise();
    result = StartInterstitialResult::OnCooldown;
  } else if (GetTolAd()->StartInterstitialAd()) {
    Log.Info("Interstitial can be watched now: " + ToGeneralDate(_nextInterstitalDate),
             "StartInterstitial");
    result = StartInterstitialResult::AdStarted;
  } else {
    result = StartInterstitialResult::AdFailed;
  }
  _lastStartInterstitialResult = result;
  return result;
}

bool TolAdController::IsInterstitialReady() { return GetTolAd()->IsInterstitialReady(); }

bool TolAdController::IsInterstitialInCooldown() const {
  return _nextInterstitalDate > Clock::UtcNow();
}

// Negative once the date has passed, so check IsInterstitialInCooldown before using it as a wait.
double TolAdController::RemainingInterstitialCooldown() const {
  return (_nextInterstitalDate - Clock::UtcNow()).TotalSeconds();
}

void TolAdController::ResetInterstitialCooldown() {
  _nextInterstitalDate = Clock::UtcNow() + TimeSpan::FromSeconds(_currentInterstitialCooldown);
}

void TolAdController::RemoveInterstitialCooldown() { _nextInterstitalDate = Clock::UtcNow(); }

// Counts from the later of now and the end of the ad-free period. At 12:00 with ads disabled until
// 12:10, 60 seconds give 12:11; without such a period they give 12:01. The date is replaced, not
// extended, and zero or a negative number changes nothing.
void TolAdController::DelayInterstitialAdsFor(int seconds) {
  if (seconds <= 0) return;
  const DateTime now = Clock::UtcNow();
  _nextInterstitalDate =
      (now > _adsDisabledUntilDate ? now : _adsDisabledUntilDate) + TimeSpan::FromSeconds(seconds);
}

// Goes straight to the layer: the cooldown is not checked and the last start result stays as it
// was.
void TolAdController::ForceShowInterstitial() { GetTolAd()->ForceShowInterstitial(); }

int TolAdController::ShownInterstitialCount() {
  return Preferences::GetInt(ShownInterstitialCountKey, 0);
}

void TolAdController::SetShownInterstitialCount(int count) {
  Preferences::SetInt(ShownInterstitialCountKey, count);
}

void TolAdController::OnAdFinished(AdFormat format, AdUserResult result) {
  if (format == AdFormat::Interstitial && result == AdUserResult::Watched) {
    // Read again at each watched interstitial, so a newer remote value takes over from here; 30
    // seconds serve when there is no remote variable.
    _currentInterstitialCooldown = _interstitialCooldown ? _interstitialCooldown->Value() : 30;
    const DateTime now = Clock::UtcNow();
    _interstitialLastShownAt = now;
    _nextInterstitalDate = now + TimeSpan::FromSeconds(_currentInterstitialCooldown);
    SetShownInterstitialCount(ShownInterstitialCount() + 1);
    Log.Info("Next time interstitial will be watched: " + ToGeneralDate(_nextInterstitalDate),
             "AdFinished");
  }
  AdFinished.Raise(format, result);
}

// Unsubscribes first, so this handler shifts the date for one update only.
void TolAdController::OnInterstitialCooldownUpdated() {
  _interstitialCooldown->ValueUpdated.Unsubscribe(this,
                                                  &TolAdController::OnInterstitialCooldownUpdated);
  ApplyCooldownUpdate(_interstitialCooldown->Value(), "OnInterstitialCooldownUpdated");
}

void TolAdController::OnInterstitialCooldownForFirstSessionUpdated() {
  _interstitialCooldownForFirstSession->ValueUpdated.Unsubscribe(
      this, &TolAdController::OnInterstitialCooldownForFirstSessionUpdated);
  ApplyCooldownUpdate(_interstitialCooldownForFirstSession->Value(),
                      "OnInterstitialCooldownForFirstSessionUpdated");
}

// Shifts the running cooldown instead of restarting it, so time already waited still counts. With
// an initial 30 and a new 45, the difference is 15, and both the current cooldown and the next
// date grow by 15 seconds; a new 20 pulls them back by 10.
void TolAdController::ApplyCooldownUpdate(int newValue, std::string_view prefix) {
  const int difference = newValue - _initialInterstitialCooldown;
  _currentInterstitialCooldown += difference;
  _nextInterstitalDate += TimeSpan::FromSeconds(difference);
  Log.Debug(fmt::format("Cooldown Dif: {}, NextInterstitalDate: {}", difference,
                        ToGeneralDate(_nextInterstitalDate)),
            prefix);
}

void TolAdController::StartRewarded(const std::string& reason,
                                    std::optional<RewardedVideoParameters> parameters) {
  Log.Info("Starting rewarded video with reason: " + reason, "StartAd");
  GetTolAd()->StartRewardedVideo(reason, std::move(parameters));
}

bool TolAdController::IsRewardedVideoReady() { return GetTolAd()->IsRewardedVideoReady(); }

bool TolAdController::IsRewardedVideoCaching() { return GetTolAd()->IsRewardedVideoWatchable(); }

// A video need not be loaded: the layer's own check asks only for a connection and enabled
// rewarded videos, since StartRewardedVideo can wait for a fill.
bool TolAdController::IsRewardedVideoWatchable() {
  return InternetConnectionController::HasConnection() &&
         (IsRewardedVideoReady() || IsRewardedVideoCaching());
}

// Starts the measurement that OnRewardedVideoFinished ends. Restart drops any earlier time, so a
// request that never finished adds nothing to the next one.
void TolAdController::OnRewardedVideoStartRequestReceivedLocally() {
  if (_rewardedVideoStopwatch) {
    Log.Debug(
        "Received local rewarded video start call, starting stopwatch to adjust next "
        "interstitial date!");
    _rewardedVideoStopwatch->Restart();
  }
  RewardedVideoStartRequestReceivedLocally.Raise();
}

void TolAdController::OnRewardedVideoFinished(const std::string& reason, AdUserResult result,
                                              const RewardedVideoParameters& parameters) {
  if (_rewardedVideoStopwatch) {
    Log.Debug("Next interstitial date adjust stopwatch is paused!");
    _rewardedVideoStopwatch->Stop();
    const double seconds = _rewardedVideoStopwatch->Elapsed().TotalSeconds();
    Log.Debug(fmt::format("Duration of the rewarded ad is: {}", seconds));
    Log.Debug("Interstitial date before adjustment: " + ToGeneralDate(_nextInterstitalDate));
    // Time spent on the rewarded video does not use up the cooldown: a date of 12:05:00 becomes
    // 12:05:40 after 40 seconds.
    _nextInterstitalDate += TimeSpan::FromSeconds(seconds);
    Log.Debug("Adjusted interstitial date is: " + ToGeneralDate(_nextInterstitalDate));
  }
  RewardedVideoFinished.Raise(reason, result, parameters);
}

void TolAdController::StartBanner() {
  Log.Debug("Starting Banner", "StartBanner");
  GetTolAd()->StartBannerAd();
}

void TolAdController::ToggleBannerVisibility(bool toggle) {
  TolAd* layer = GetTolAd();
  if (!layer) return;
  Log.Warning(fmt::format("Toggle Banner: {}", BoolText(toggle)), "ToggleBannerVisibility");
  // Showing needs a connection; offline, a request to show becomes a request to hide.
  layer->ToggleBannerVisibility(toggle && InternetConnectionController::HasConnection());
}

bool TolAdController::IsBannerReady() { return GetTolAd()->IsBannerReady(); }

bool TolAdController::IsBannerVisible() { return GetTolAd()->IsBannerVisible(); }

}  // namespace TollikAds
