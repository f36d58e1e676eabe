// The one class of the ad layer that the game calls. It adds the policy over `TolAd`: the
// interstitial cooldown, forced ads that remove-ads and VIP switch off, a timed period without
// them, and the static ad events that the rest of the system listens to.
#pragma once

#include "game_management/remote_settings/remote_variable.h"
#include "service_kit/ads/tol_ad.h"

namespace TollikAds {

// What `StartInterstitial` answers.
namespace StartInterstitialResult {
// Given while the cooldown runs, before the ad layer is asked at all.
inline constexpr std::string_view OnCooldown = "OnCooldown";
// Means that the show has been queued, not that the ad is on screen: the ad layer calls the SDK
// only after the fixed update.
inline constexpr std::string_view AdStarted = "AdStarted";
// The ad layer refused, because interstitials are disabled or none is ready.
inline constexpr std::string_view AdFailed = "AdFailed";
}  // namespace StartInterstitialResult

class TolAdController : public SingletonBehaviour<TolAdController> {
 public:
  static constexpr std::string_view IsFirstSessionKey = "gmAdIsFirstTime";
  static constexpr std::string_view IsAdsActiveKey = "gmIsAdsActive";
  // The count is saved in the preferences under this name, so a renamed key makes it start from 0
  // again.
  static constexpr std::string_view ShownInterstitialCountKey = "gmShownInterstitialCount";
  static constexpr std::string_view AdsDisabledUntilDateKey = "gmAdsDisabledUntil";

  static inline Event<AdFormat, AdNetworkResult> AdRequestResult;
  static inline Event<AdFormat> AdStarted;
  // For a watched interstitial this comes after the next date and the shown count are updated, so
  // a listener reads the new values.
  static inline Event<AdFormat, AdUserResult> AdFinished;
  static inline Event<const std::string& /*reason*/, AdUserResult, const RewardedVideoParameters&>
      RewardedVideoFinished;
  static inline Event<bool> BannerVisibilityStateChanged;
  static inline Event<bool> RewardedVideoWatchableStateChanged;
  static inline Event<> RewardedVideoStartRequestReceivedLocally;
  static inline Event<> InterstitialStartAttempted;
  static inline Event<> RewardedStartAttempted;
  static inline Event<> StartedToWaitForRewardedVideo;
  static inline Event<> StoppedToWaitForRewardedVideo;
  // StartInterstitial raises this for a running cooldown; a refusal by the ad layer shows only in
  // its return value.
  static inline Event<> InterstitialCantBeWatched;
  static inline Event<> DisableForcedAdTimerFinished;
  static inline Event<bool> IsForcedAdsActiveChanged;

  // Consent, as the consent overlay gives it. Saved for good.
  static void SetContent(bool isAllowed);

  TolAd* GetTolAd();

  // Forced ads: the banner and interstitials, which remove-ads and VIP switch off.
  bool IsForcedAdsActive() const;
  void SetIsForcedAdsActive(bool value);
  void ToggleAds(bool shouldRemoveBanner, bool shouldRemoveInterstitial, bool shouldRemoveRewarded);
  void DisableForcedAdsFor(int minutes);
  void DisableAllAds();
  DateTime AdsDisabledUntilDate() const { return _adsDisabledUntilDate; }
  // Changes the field in memory only: nothing is saved and no event is raised here.
  void SetAdsDisabledUntilDate(DateTime date) { _adsDisabledUntilDate = date; }
  void ShowMediationIntegrationTest();

  virtual void InitializeAds();
  void StartEnableAdTimer();

  // Interstitials.
  virtual std::string StartInterstitial();
  bool IsInterstitialReady();
  bool IsInterstitialInCooldown() const;
  double RemainingInterstitialCooldown() const;
  void ResetInterstitialCooldown();
  void RemoveInterstitialCooldown();
  void DelayInterstitialAdsFor(int seconds);
  void ForceShowInterstitial();
  static int ShownInterstitialCount();
  static void SetShownInterstitialCount(int count);
  // Empty until the first StartInterstitial call.
  const std::string& LastStartInterstitialResult() const { return _lastStartInterstitialResult; }
  DateTime NextInterstitalDate() const { return _nextInterstitalDate; }
  DateTime InterstitialLastShownAt() const { return _interstitialLastShownAt; }
  int CurrentInterstitialCooldown() const { return _currentInterstitialCooldown; }

  // Rewarded videos; `parameters` go to the finish event as they are.
  virtual void StartRewarded(const std::string& reason,
                             std::optional<RewardedVideoParameters> parameters = {});
  bool IsRewardedVideoReady();
  bool IsRewardedVideoCaching();
  bool IsRewardedVideoWatchable();

  // Banners.
  virtual void StartBanner();
  void ToggleBannerVisibility(bool toggle);
  bool IsBannerReady();
  bool IsBannerVisible();

 protected:
  void OnAwake() override;
  void OnStart() override;

  TolLog Log{"TolAdController", DebugLevels::Debug};

 private:
  void OnAdRequestResult(AdFormat format, AdNetworkResult result);
  void OnAdStarted(AdFormat format);
  void OnAdFinished(AdFormat format, AdUserResult result);
  void OnRewardedVideoFinished(const std::string& reason, AdUserResult result,
                               const RewardedVideoParameters& parameters);
  void OnRewardedVideoStartRequestReceivedLocally();
  void OnInterstitialCooldownUpdated();
  void OnInterstitialCooldownForFirstSessionUpdated();
  void ApplyCooldownUpdate(int newValue, std::string_view prefix);

  Handle<TolAd> _tolAd;
  std::string _lastStartInterstitialResult;
  // MinValue lies before the current time, so DelayInterstitialAdsFor counts from now unless an
  // ad-free period was set.
  DateTime _adsDisabledUntilDate = DateTime::MinValue();
  // May be null; OnAdFinished then falls back to 30 seconds.
  std::unique_ptr<TollikGM::RemoteInt> _interstitialCooldown;
  std::unique_ptr<TollikGM::RemoteInt> _interstitialCooldownForFirstSession;
  // Set when an interstitial finishes as watched, so it is the time of the close and not of the
  // start.
  DateTime _interstitialLastShownAt = DateTime::MinValue();
  // In seconds. While it is still -1, ResetInterstitialCooldown puts the next date one second in
  // the past, which means no cooldown.
  int _currentInterstitialCooldown = -1;
  // The one date that decides the cooldown, which runs while this lies ahead of the UTC clock.
  DateTime _nextInterstitalDate;
  // When absent, rewarded videos leave the next interstitial date alone.
  std::optional<Stopwatch> _rewardedVideoStopwatch;
  bool _isFirstSession = false;
  // The baseline for an updated remote cooldown; ApplyCooldownUpdate moves the date by the
  // difference.
  int _initialInterstitialCooldown = 0;
};

}  // namespace TollikAds
