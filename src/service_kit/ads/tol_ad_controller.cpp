/*
 * Decides when ads may run, and passes the ad layer's events on as static ones, so that listeners
 * need no controller. `OnAwake` connects the events; `OnStart` works out the first wait for an
 * interstitial and then starts the ads, or a timer if they are disabled until a later date.
 * Banners and interstitials, the forced ads, depend on a saved switch and on that date, and both
 * have to allow them. Rewarded videos are started in either case.
 */
#include "service_kit/ads/tol_ad_controller.h"

#include "engine/storage/preferences.h"
#include "game_management/coroutine/coroutine_controller.h"
#include "game_management/utils/date_time_extensions.h"
#include "game_management/utils/internet_connection_controller.h"

namespace TollikAds {

using DateTimeExtensions::ParseGeneralDate;
using DateTimeExtensions::ToGeneralDate;

TolAd* TolAdController::GetTolAd() {
  // Looked up on first use and then kept; while the handle is empty, each call searches again.
  if (!_tolAd) _tolAd = Host().Find<TolAd>();
  return _tolAd.Get();
}

void TolAdController::SetContent(bool isAllowed) {
  // Without a controller or an ad layer the answer is dropped, neither passed on nor saved.
  if (TolAdController* controller = Instance()) {
    if (TolAd* layer = controller->GetTolAd()) layer->SetConsent(isAllowed, true);
  }
}

void TolAdController::OnAwake() {
  // Connected before `OnStart` turns ads on, so that events raised during their start reach the
  // listeners.
  TolAd& layer = *GetTolAd();
  layer.AdRequestResult.Subscribe(this, &TolAdController::OnAdRequestResult);
  layer.AdStarted.Subscribe(this, &TolAdController::OnAdStarted);
  layer.AdFinished.Subscribe(this, &TolAdController::OnAdFinished);
  layer.RewardedVideoFinished.Subscribe(this, &TolAdController::OnRewardedVideoFinished);
  layer.BannerVisibilityStateChanged.Subscribe(
      this, [](bool isVisible) { BannerVisibilityStateChanged.Raise(isVisible); });
  layer.RewardedVideoWatchableStateChanged.Subscribe(
      this, [](bool isWatchable) { RewardedVideoWatchableStateChanged.Raise(isWatchable); });
  layer.RewardedVideoStartRequestReceivedLocally.Subscribe(
      this, &TolAdController::OnRewardedVideoStartRequestReceivedLocally);
  layer.InterstitialStartAttempted.Subscribe(this, [] { InterstitialStartAttempted.Raise(); });
  layer.StartedToWaitForRewardedVideo.Subscribe(this,
                                                [] { StartedToWaitForRewardedVideo.Raise(); });
  layer.StoppedToWaitForRewardedVideo.Subscribe(this,
                                                [] { StoppedToWaitForRewardedVideo.Raise(); });
  layer.RewardedAttempted.Subscribe(this, [] { RewardedStartAttempted.Raise(); });
}

void TolAdController::OnStart() {
  Host().KeepAcrossScenes();
  Log.Debug("TolAdController Start");
  // Only the presence of the key counts; the 0 written below is never compared. Writing it at once
  // makes the next run an ordinary session, even if this one ends early.
  _isFirstSession = !Preferences::HasKey(IsFirstSessionKey);
  if (_isFirstSession) Preferences::SetInt(IsFirstSessionKey, 0);

  _interstitialCooldown = std::make_unique<TollikGM::RemoteInt>("interstitialCooldown", 30);
  _interstitialCooldownForFirstSession =
      std::make_unique<TollikGM::RemoteInt>("postponeInterstitialsOnFirstSession", 120);
  // Only one of the two settings governs the wait before the first interstitial. With the numbers
  // given above, that is 120 seconds in a first session and 30 in a later one.
  TollikGM::RemoteInt& initial =
      _isFirstSession ? *_interstitialCooldownForFirstSession : *_interstitialCooldown;
  _initialInterstitialCooldown = initial.Value();
  // The value at hand is used right away, so the start does not wait for the remote one; the
  // handler deals with it when it arrives. Only the setting in use is watched.
  if (!initial.IsUpdated()) {
    if (_isFirstSession) {
      Log.Debug("InterstitialCooldownForFirstSession not updated yet. Wait for update", "Start");
      initial.ValueUpdated.Subscribe(
          this, &TolAdController::OnInterstitialCooldownForFirstSessionUpdated);
    } else {
      Log.Debug("InterstitialCooldown not updated yet. Wait for update", "Start");
      initial.ValueUpdated.Subscribe(this, &TolAdController::OnInterstitialCooldownUpdated);
    }
  }
  _currentInterstitialCooldown = _initialInterstitialCooldown;
  // Counted from this start, not from the last interstitial of an earlier run.
  _nextInterstitalDate = Clock::UtcNow() + TimeSpan::FromSeconds(_initialInterstitialCooldown);

  if (GetTolAd()->RewardedVideoSettings().ExtendNextInterstitialDateByRewardedDuration) {
    _rewardedVideoStopwatch.emplace();
    Log.Debug("Allocating stopwatch to adjust next interstitial date...");
  }
  Log.Debug(fmt::format("InterstitialInitialCooldown: {}, NextInterstitalDate: {}",
                        _initialInterstitialCooldown, ToGeneralDate(_nextInterstitalDate)),
            "Start");
  if (Preferences::HasKey(AdsDisabledUntilDateKey)) {
    // A text that cannot be read as a date leaves the field as it was, so a damaged entry does not
    // hold the ads back.
    if (auto date = ParseGeneralDate(Preferences::GetString(AdsDisabledUntilDateKey))) {
      _adsDisabledUntilDate = *date;
    }
  }
  if (_adsDisabledUntilDate > Clock::UtcNow()) {
    StartEnableAdTimer();
  } else {
    InitializeAds();
  }
}

void TolAdController::InitializeAds() {
  const bool isForced = IsForcedAdsActive();
  // Rewarded videos are enabled whatever the switch and the date say.
  GetTolAd()->ToggleAds(isForced, isForced, true);
}

void TolAdController::StartEnableAdTimer() {
  // The lowest date stands for no date at all, so there is nothing to wait for.
  if (_adsDisabledUntilDate == DateTime::MinValue()) return;
  const double remaining = (_adsDisabledUntilDate - Clock::UtcNow()).TotalSeconds();
  Log.Debug(fmt::format("Enable After:{}", remaining), "StartEnableAdTimer");
  // Starts rewarded videos now, while the forced formats wait for the timer. A date that has
  // passed by this point gives a negative remainder, which is raised to 0 below.
  GetTolAd()->ToggleAds(false, false, true);
  CoroutineController::DoAfterGivenTime(
      static_cast<float>(std::max(remaining, 0.0)), Bind(this, [this] {
        Log.Debug(fmt::format("Try to enable ads. IsAdsActive: {}", BoolText(IsForcedAdsActive())));
        // Asked again when the time is up, because the date may have moved. With 10 minutes set at
        // 12:00 and 5 more at 12:04, the date is 12:15: the timer of 12:10 finds the ads still
        // disabled, and the one of 12:15 enables them.
        const bool isForced = IsForcedAdsActive();
        GetTolAd()->ToggleAds(isForced, isForced, true);
        DisableForcedAdTimerFinished.Raise();
      }));
}

bool TolAdController::IsForcedAdsActive() const {
  // Without a saved choice the switch counts as on. At the very moment of the date the ads are
  // allowed again.
  return Preferences::GetInt(IsAdsActiveKey, 1) == 1 && _adsDisabledUntilDate <= Clock::UtcNow();
}

void TolAdController::SetIsForcedAdsActive(bool value) {
  // `ToggleAds` of this class takes what to remove, hence the negation; the method of the same
  // name in the ad layer takes what to enable. The last argument leaves rewarded videos on.
  ToggleAds(!value, !value, false);
  Preferences::SetInt(IsAdsActiveKey, value ? 1 : 0);
  IsForcedAdsActiveChanged.Raise(value);
}

void TolAdController::ToggleAds(bool shouldRemoveBanner, bool shouldRemoveInterstitial,
                                bool shouldRemoveRewarded) {
  GetTolAd()->RemoveAds(shouldRemoveBanner, shouldRemoveInterstitial, shouldRemoveRewarded);
}

void TolAdController::DisableForcedAdsFor(int minutes) {
  // Zero or less changes nothing, so a call cannot shorten a period that is running.
  if (minutes <= 0) return;
  const DateTime now = Clock::UtcNow();
  // A running period is extended, not replaced: with 30 minutes left, 60 more end 90 minutes from
  // now.
  const DateTime from = _adsDisabledUntilDate > now ? _adsDisabledUntilDate : now;
  const DateTime until = from + TimeSpan::FromMinutes(minutes);
  const std::string text = ToGeneralDate(until);
  // Saved so that the period outlasts a restart; `OnStart` reads it back.
  Preferences::SetString(AdsDisabledUntilDateKey, text);
  Log.Debug("Disable adds until: " + text);
  // Has to be set before `StartEnableAdTimer`, which works out the remaining time from it.
  _adsDisabledUntilDate = until;
  // The timer's `ToggleAds` only clears the flags and would leave a visible banner on screen.
  ToggleBannerVisibility(false);
  StartEnableAdTimer();
}

// Covers rewarded videos too. Nothing is saved, so the next run again follows the stored switch
// and date.
void TolAdController::DisableAllAds() { GetTolAd()->DisableAllAds(); }

void TolAdController::ShowMediationIntegrationTest() { GetTolAd()->ShowMediationIntegrationTest(); }

void TolAdController::OnAdRequestResult(AdFormat format, AdNetworkResult result) {
  AdRequestResult.Raise(format, result);
}

void TolAdController::OnAdStarted(AdFormat format) { AdStarted.Raise(format); }

}  // namespace TollikAds
