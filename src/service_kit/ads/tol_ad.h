// The service kit's ad layer over the ad mediation service. It settles consent, starts the service
// once, keeps an interstitial and a banner loaded, runs rewarded videos, and turns the service's
// callbacks into ad events. Only `TolAdController`, on the same object, calls it.
#pragma once

#include <map>

#include "game_management/utils/singleton_behaviour.h"
#include "platform/ad_mediation.h"
#include "service_kit/ads/tol_ad_events.h"
#include "service_kit/ads/tol_ad_settings.h"

namespace TollikGM {
class TolGm;
// Declared ahead so that this header need not include the client's; the underlying type has to
// match the one in the definition.
enum class InitializationStatus : int32_t;
}  // namespace TollikGM

namespace TollikAds {

using namespace TollikUtils;
using TollikGM::TolGm;
using RewardedVideoParameters = std::map<std::string, std::string>;

// The numbers are what the preferences store. `Unknown` has to stay 0, because 0 is also what
// `UserConsent` returns when nothing has been saved, and `SetConsent` writes 1 and -1 directly.
enum class ConsentStatus : int32_t { Rejected = -1, Unknown = 0, Consented = 1 };

// The advertiser-tracking switch of the audience network's settings bridge. Tracking is always
// passed on as off, whatever is asked; on this platform the bridge only logs.
class FBAdSettingsNativeAccess {
 public:
  static void SetAdvertiserTrackingEnabled(bool value);
};

class TolAd final : public SingletonBehaviour<TolAd> {
 public:
  // Saved answers are found by this key; under another name they would read as `Unknown` again.
  static constexpr std::string_view UserConsentKey = "tolAd_userConsent";
  static constexpr int RewardedVideoWaitTimeout = 5;
  static constexpr float InterstitialRetryDelay = 5;
  static constexpr float RewardedCloseDelay = 0.2f;

  // The player has to be asked for consent.
  static inline Event<> ConsentTriggered;
  // Static like the event above, so a listener can subscribe without holding the ad layer.
  static inline Event<const TolImpressionData&> ImpressionTracked;

  // Keeps only the address of the service, which therefore has to outlive this object. The
  // settings are moved in and owned.
  TolAd(platform::AdMediation& sdk, TolAdSettings settings);

  void Initialize();
  void DoAfterInitialized(Action action);
  bool IsInitialized() const { return _isInitialized; }

  void ToggleAds(bool enableBanner, bool enableInterstitial, bool enableRewardedVideo);
  void RemoveAds(bool banner, bool interstitial, bool rewardedVideo);
  void DisableAllAds();
  // This and the next two tell whether a format is switched on, not whether an ad is loaded or the
  // service has started.
  bool IsBannerActive() const { return _isBannerEnabled; }
  bool IsInterstitialActive() const { return _isInterstitialEnabled; }
  bool IsRewardedVideoActive() const { return _isRewardedVideoEnabled; }
  std::string GenerateKeyword() const;
  const RewardedVideoAdSettings& RewardedVideoSettings() const { return _settings.RewardedVideo; }
  const std::string& AppKey() const { return _appKey; }
  void ShowMediationIntegrationTest() { _sdk->ValidateIntegration(); }

  // Consent.
  void HandleConsent(Action callback);
  // With `save` false the answer reaches the service but not the preferences, so the next run
  // starts from whatever was stored before.
  void SetConsent(bool value, bool save);
  static int UserConsent();
  static void SetUserConsent(int value);
  // Both only log on this platform.
  static void OnAuthorizationStatusChanged(int status);

  // Interstitials.
  bool StartInterstitialAd();
  bool IsInterstitialReady() const { return _sdk->IsInterstitialReady(); }
  // Goes straight to the service, without a look at the enabled flag or at readiness.
  void ForceShowInterstitial() { _sdk->ShowInterstitial(); }

  // Rewarded videos.
  void StartRewardedVideo(std::string reason, std::optional<RewardedVideoParameters> parameters);
  // Asks the service on each call; the answer is not cached here.
  bool IsRewardedVideoReady() const { return _sdk->IsRewardedVideoAvailable(); }
  bool IsRewardedVideoWatchable() const;

  // Banners.
  void StartBannerAd();
  void ToggleBannerVisibility(bool show);
  void ShowBanner();
  void HideBanner();
  // True from a successful load until a failed one, whether or not the banner is shown.
  // `IsBannerVisible` answers the other question.
  bool IsBannerReady() const { return _isBannerLoaded; }
  bool IsBannerVisible() const { return _isBannerVisible; }
  int BannerRequestDelay() const;

  Event<AdFormat, AdNetworkResult> AdRequestResult;
  Event<AdFormat> AdStarted;
  Event<AdFormat, AdUserResult> AdFinished;
  Event<const std::string&, AdUserResult, const RewardedVideoParameters&> RewardedVideoFinished;
  Event<bool> BannerVisibilityStateChanged;
  Event<bool> RewardedVideoWatchableStateChanged;
  Event<> RewardedVideoStartRequestReceivedLocally;
  Event<> InterstitialStartAttempted;
  Event<> RewardedAttempted;
  Event<> StartedToWaitForRewardedVideo;
  Event<> StoppedToWaitForRewardedVideo;

  TolLog Log{"TolAd", DebugLevels::Debug};

 private:
  void OnAwake() override;
  void OnPauseChanged(bool isPaused) override;

  void PopulateKeys();
  void LoadActiveFormats();
  void OnConnectionStatusChanged(bool hasConnection);
  void HandleConsentInternal(const JsonValue& fields);
  void OnGmStatusChanged(TollikGM::InitializationStatus status);
  bool IsNoFill(int code) const;
  void SubscribeBanner();
  void SubscribeInterstitial();
  void SubscribeRewarded();
  void UnsubscribeFormats();

  void OnImpressionTracked(const platform::AdImpression& impression);

  void OnInterstitialLoaded();
  void OnInterstitialFailed(const platform::AdError& error);
  void OnInterstitialShown();
  void OnInterstitialShowFailed(const platform::AdError& error);
  void OnInterstitialDismissed();

  void WaitForRewardedVideo();
  void OnWaitedAdRequestResult(AdFormat format, AdNetworkResult result);
  void OnRewardedWaitTimedOut(int wait);
  void ShowRewardedVideo();
  void OnRewardedVideoAvailabilityChanged(bool isAvailable);
  void OnRewardedVideoShown();
  void OnVideoReceivedReward(const std::string& placement);
  void OnRewardedVideoClicked(const std::string& placement);
  void OnRewardedVideoClosed();
  void FinishClosedRewardedVideo();
  void OnRewardedVideoFailedToPlay(const platform::AdError& error);

  void OnBannerLoaded();
  void OnBannerFailed(const platform::AdError& error);

  platform::AdMediation* _sdk;
  TolAdSettings _settings;
  AdUnit _adUnit;
  std::string _appKey;
  // Keeps `Initialize` from starting the service twice, and tells `DoAfterInitialized` whether to
  // run an action now or to queue it on `_initialized`.
  bool _isInitialized = false;
  Event<> _initialized;

  // What is wanted: set by `ToggleAds` and, inverted, by `RemoveAds`.
  bool _isBannerEnabled = false;
  bool _isInterstitialEnabled = false;
  bool _isRewardedVideoEnabled = false;
  // What has been started: these three are set by `LoadActiveFormats` and stay set when a format
  // is switched off, so switching it on again neither subscribes nor loads a second time.
  bool _bannerInitialized = false;
  bool _interstitialInitialized = false;
  bool _rewardedInitialized = false;
  // Error codes that `IsNoFill` reports as a lack of ads; other codes count as failures.
  std::vector<int> _noFillErrors{509, 606};
  platform::BannerPosition _bannerAdPosition = platform::BannerPosition::Bottom;

  // Replaced by each `HandleConsent` and kept after it has run, so a later `SetConsent` runs it
  // again. Whatever is passed has to bear repetition, as `Initialize` and `LoadActiveFormats` do
  // through their flags.
  Action _consentCallback;
  // `None` means not subscribed; `HandleConsent` relies on this to subscribe once.
  Subscription _gmStatusSubscription = Subscription::None;
  Subscription _waitSubscription = Subscription::None;

  bool _isWaitingForRewardedVideo = false;
  // Counts the waits, so that the timer of one that has filled cannot end the next.
  int _rewardedWait = 0;
  bool _videoWatchedState = false;
  std::string _rewardedVideoReason;
  RewardedVideoParameters _rewardedVideoParameters;

  bool _isBannerLoaded = false;
  // Remembers the latest wish to show or hide while no banner is loaded; `OnBannerLoaded` reads
  // it.
  bool _showBannerOnLoad = false;
  bool _isBannerVisible = false;
  // Failures in a row: a successful load sets it back to zero. It lengthens the pause before the
  // next attempt.
  int _bannerFailCount = 0;
};

}  // namespace TollikAds
