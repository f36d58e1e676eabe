/*
 * Starts the mediation service and decides which ad formats run. `ToggleAds` stores the wanted
 * formats, waits for a connection, settles consent, and only then calls `Initialize` and
 * `LoadActiveFormats`. Both can be reached more than once, because consent may be answered again,
 * so the service and each format have a flag that lets them start a single time. The enabled flags
 * are separate from those: they can change at will, and switching a format off does not undo its
 * start.
 */
#include "service_kit/ads/tol_ad.h"

#include "game_management/client/tol_gm.h"
#include "game_management/client/tol_gm_config.h"
#include "game_management/coroutine/coroutine_controller.h"
#include "game_management/kit_settings.h"
#include "game_management/utils/device_utility.h"
#include "game_management/utils/internet_connection_controller.h"

namespace TollikAds {

using platform::AdUnitKind;

TolAd::TolAd(platform::AdMediation& sdk, TolAdSettings settings)
    : _sdk(&sdk), _settings(std::move(settings)) {}

void TolAd::OnAwake() {
  Host().KeepAcrossScenes();
  InternetConnectionController::Initialize();
}

void TolAd::OnPauseChanged(bool isPaused) { _sdk->OnApplicationPause(isPaused); }

void TolAd::Initialize() {
  if (_isInitialized) return;
  PopulateKeys();
  // With banners left out here, `LoadActiveFormats` hides the banner instead of loading one, so
  // both places have to read the same setting.
  if (!_settings.Banner.DisableBannerInitialization) _sdk->Init(_appKey, AdUnitKind::Banner);
  _sdk->Init(_appKey, AdUnitKind::RewardedVideo);
  _sdk->Init(_appKey, AdUnitKind::Interstitial);
  _sdk->SetAdaptersDebug(false);
  _sdk->ImpressionDataReady.Subscribe(this, &TolAd::OnImpressionTracked);
  Log.Info("Ad mediation SDK has been initialized.", "Initialize");
  // Set before the event is raised, so that a waiting action which calls `DoAfterInitialized`
  // again runs at once instead of waiting for an event that has already passed.
  _isInitialized = true;
  _initialized.Raise();
  InternetConnectionController::StatusChanged.Subscribe(this, &TolAd::OnConnectionStatusChanged);
  _sdk->SetUserId(DeviceUtility::DeviceUniqueId());
}

// Runs the action at once when the service has started, otherwise a single time when it does.
void TolAd::DoAfterInitialized(Action action) {
  if (_isInitialized) {
    action();
    return;
  }
  // `Subscribe` returns its id only after the lambda has been built, yet the lambda needs that id
  // to unsubscribe itself. Both share this slot, which is filled by the assignment below.
  const auto subscription = std::make_shared<Subscription>();
  *subscription = _initialized.Subscribe(this, [this, subscription, action = std::move(action)] {
    _initialized.Unsubscribe(*subscription);
    action();
  });
}

// The connection's new state is not passed on; listeners get a fresh answer from
// `IsRewardedVideoWatchable`.
void TolAd::OnConnectionStatusChanged(bool /*hasConnection*/) {
  RewardedVideoWatchableStateChanged.Raise(IsRewardedVideoWatchable());
}

// This build presents itself as an Android client to every service.
void TolAd::PopulateKeys() {
  const std::string& bundleId = KitSettings::Current().PackageId;
  // The keys are nested by package id and then by environment name, so both have to match before
  // an ad unit is taken.
  const auto app = _settings.UnitKeys.find(bundleId);
  if (app == _settings.UnitKeys.end()) {
    Log.Warning("Bundle id does NOT exist in Ad Settings! Skip Initialization...", "PopulateKeys");
    return;
  }
  const Platforms& platforms = app->second.Android;
  const auto unit = platforms.find(_settings.Environment);
  if (unit == platforms.end()) {
    Log.Error(fmt::format("{} environment does NOT exist in Android for {} bundle! Check TollikAd "
                          "settings.",
                          _settings.Environment, bundleId),
              "PopulateKeys");
    return;
  }
  _adUnit = unit->second;
  _appKey = _adUnit.GameId;
}

void TolAd::ToggleAds(bool enableBanner, bool enableInterstitial, bool enableRewardedVideo) {
  // The flags change at once, although the work below may wait for a connection or an answer.
  // `LoadActiveFormats` reads them when it runs, so the latest call decides what is loaded.
  _isBannerEnabled = enableBanner;
  _isInterstitialEnabled = enableInterstitial;
  _isRewardedVideoEnabled = enableRewardedVideo;
  InternetConnectionController::DoAfterConnectionAvailable(Bind(this, [this] {
    HandleConsent(Bind(this, [this] {
      Initialize();
      LoadActiveFormats();
    }));
  }));
}

// Starts the formats that are enabled and have not been started. After a run with rewarded videos
// alone, a second run with all three enabled adds the banner and the interstitial and leaves the
// videos' subscriptions as they are, so no handler is attached twice.
void TolAd::LoadActiveFormats() {
  if (_isBannerEnabled && !_bannerInitialized) {
    _bannerInitialized = true;
    // Here and for interstitials the handlers are attached before the load is asked for, so that a
    // quick answer is not missed.
    SubscribeBanner();
    if (_settings.Banner.DisableBannerInitialization) {
      HideBanner();
    } else {
      _sdk->LoadBanner(_bannerAdPosition);
    }
  }
  if (_isInterstitialEnabled && !_interstitialInitialized) {
    _interstitialInitialized = true;
    SubscribeInterstitial();
    _sdk->LoadInterstitial();
  }
  if (_isRewardedVideoEnabled && !_rewardedInitialized) {
    _rewardedInitialized = true;
    // No load is requested for rewarded videos; the service reports them through its availability
    // event.
    SubscribeRewarded();
  }
}

void TolAd::SubscribeBanner() {
  _sdk->BannerLoaded.Subscribe(this, &TolAd::OnBannerLoaded);
  _sdk->BannerLoadFailed.Subscribe(this, &TolAd::OnBannerFailed);
}

void TolAd::SubscribeInterstitial() {
  _sdk->InterstitialReady.Subscribe(this, &TolAd::OnInterstitialLoaded);
  _sdk->InterstitialLoadFailed.Subscribe(this, &TolAd::OnInterstitialFailed);
  _sdk->InterstitialShown.Subscribe(this, &TolAd::OnInterstitialShown);
  _sdk->InterstitialShowFailed.Subscribe(this, &TolAd::OnInterstitialShowFailed);
  _sdk->InterstitialClosed.Subscribe(this, &TolAd::OnInterstitialDismissed);
}

void TolAd::SubscribeRewarded() {
  _sdk->RewardedVideoOpened.Subscribe(this, &TolAd::OnRewardedVideoShown);
  _sdk->RewardedVideoAvailabilityChanged.Subscribe(this,
                                                   &TolAd::OnRewardedVideoAvailabilityChanged);
  _sdk->RewardedVideoClosed.Subscribe(this, &TolAd::OnRewardedVideoClosed);
  _sdk->RewardedVideoShowFailed.Subscribe(this, &TolAd::OnRewardedVideoFailedToPlay);
  _sdk->RewardedVideoClicked.Subscribe(this, &TolAd::OnRewardedVideoClicked);
  _sdk->RewardedVideoRewarded.Subscribe(this, &TolAd::OnVideoReceivedReward);
}

void TolAd::UnsubscribeFormats() {
  if (_isBannerEnabled) {
    _sdk->BannerLoaded.UnsubscribeAll(this);
    _sdk->BannerLoadFailed.UnsubscribeAll(this);
  }
  if (_isInterstitialEnabled) {
    for (EventBase* event : std::initializer_list<EventBase*>{
             &_sdk->InterstitialReady, &_sdk->InterstitialLoadFailed, &_sdk->InterstitialShown,
             &_sdk->InterstitialShowFailed, &_sdk->InterstitialClosed}) {
      event->UnsubscribeAll(this);
    }
  }
  if (_isRewardedVideoEnabled) {
    for (EventBase* event : std::initializer_list<EventBase*>{
             &_sdk->RewardedVideoOpened, &_sdk->RewardedVideoAvailabilityChanged,
             &_sdk->RewardedVideoClosed, &_sdk->RewardedVideoShowFailed,
             &_sdk->RewardedVideoClicked, &_sdk->RewardedVideoRewarded}) {
      event->UnsubscribeAll(this);
    }
  }
}

void TolAd::RemoveAds(bool banner, bool interstitial, bool rewardedVideo) {
  // The arguments name what goes, so false switches a format on: `RemoveAds(true, true, false)`
  // leaves only rewarded videos enabled. A flag set this way loads nothing by itself.
  _isBannerEnabled = !banner;
  _isInterstitialEnabled = !interstitial;
  _isRewardedVideoEnabled = !rewardedVideo;
  // The banner may be on screen, so clearing its flag is not enough. This also withdraws a pending
  // wish to show it, so one that loads later stays hidden.
  if (banner) ToggleBannerVisibility(false);
  Log.Debug(fmt::format("Banner: {} Interstitial: {} Rewarded: {}", BoolText(banner),
                        BoolText(interstitial), BoolText(rewardedVideo)),
            "RemoveAds");
}

void TolAd::DisableAllAds() {
  Log.Debug("Disable All Ads");
  RemoveAds(true, true, true);
}

// Empty without a configuration or with a test id of zero or less. Id 12 in group 3 gives
// "AbTestId:12,AbTestGroup:3".
std::string TolAd::GenerateKeyword() const {
  if (!TolGm::HasConfig() || TolGm::Config().AbTestId <= 0) return {};
  return fmt::format("AbTestId:{},AbTestGroup:{}", TolGm::Config().AbTestId,
                     TolGm::Config().AbTestGroup);
}

// Separates a request that found no ad from one that failed: 509 is in the list and counts as no
// fill, 510 is not and counts as a failure.
bool TolAd::IsNoFill(int code) const {
  return (std::ranges::find(_noFillErrors, code) != _noFillErrors.end());
}

}  // namespace TollikAds
