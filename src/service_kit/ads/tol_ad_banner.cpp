/*
 * Loads, shows and hides the banner. A banner may be asked for before it has loaded, so the wish
 * is kept in `_showBannerOnLoad` and settled in `OnBannerLoaded`. A failed load schedules the next
 * one after a pause that grows with each failure in a row, up to a limit.
 */
#include "game_management/coroutine/coroutine_controller.h"
#include "service_kit/ads/tol_ad.h"

namespace TollikAds {
namespace {

constexpr int LeastBannerDelay = 5;
constexpr int MostBannerDelay = 30;

}  // namespace

int TolAd::BannerRequestDelay() const {
  // In seconds. The failure is counted before this is asked, so the first retry waits 10, the
  // second 15, and from the fifth on 30; a sixth would give 35 and is cut to 30.
  return std::clamp(5 * _bannerFailCount + 5, LeastBannerDelay, MostBannerDelay);
}

void TolAd::StartBannerAd() {
  DoAfterInitialized(Bind(this, [this] {
    if (!_isBannerEnabled) {
      Log.Warning("Banners are DISABLED", "StartBannerAd");
    } else if (_isBannerLoaded) {
      Log.Debug("Show Banner");
      ShowBanner();
    } else {
      Log.Warning("Banner is NOT available yet!");
      _showBannerOnLoad = true;
    }
  }));
}

void TolAd::ToggleBannerVisibility(bool show) {
  Log.Debug(fmt::format("Toggle Banner: {}", BoolText(show)), "ToggleBannerVisibility");
  // Only showing needs the flag. Hiding has to work without it, because `RemoveAds` clears the
  // flag before it hides the banner.
  if (show && !_isBannerEnabled) {
    Log.Warning("Banner is disabled");
    return;
  }
  // Stored before the check below, so that the wish outlasts a banner that is still loading.
  _showBannerOnLoad = show;
  if (!_isBannerLoaded) {
    Log.Debug("Banner is NOT available yet!");
    return;
  }
  if (show) {
    Log.Debug("Show Banner");
    ShowBanner();
  } else {
    Log.Debug("Hide Banner!");
    HideBanner();
  }
}

void TolAd::ShowBanner() {
  _sdk->DisplayBanner();
  _isBannerVisible = true;
  BannerVisibilityStateChanged.Raise(true);
}

void TolAd::HideBanner() {
  _sdk->HideBanner();
  _isBannerVisible = false;
  BannerVisibilityStateChanged.Raise(false);
}

void TolAd::OnBannerLoaded() {
  Log.Info("Banner has been loaded", "OnBannerLoaded");
  // Has to come first: `ToggleBannerVisibility` returns without hiding while this is false.
  _isBannerLoaded = true;
  _bannerFailCount = 0;
  if (_showBannerOnLoad) {
    _isBannerVisible = true;
  } else {
    Log.Info("Hide Banner");
    ToggleBannerVisibility(false);
  }
  AdRequestResult.Raise(AdFormat::Banner, AdNetworkResult::Fill);
}

void TolAd::OnBannerFailed(const platform::AdError& error) {
  // No banner was asked for under this setting, so a failure is neither counted, retried nor
  // reported.
  if (_settings.Banner.DisableBannerInitialization) return;
  Log.Warning(fmt::format("Warning! Description: {}, Code: {}, ErrorCode: {}", error.Description,
                          error.Code, error.Code),
              "OnBannerFailed");
  _isBannerLoaded = false;
  ++_bannerFailCount;
  CoroutineController::DoAfterGivenTime(
      static_cast<float>(BannerRequestDelay()),
      Bind(this, [this] { _sdk->LoadBanner(_bannerAdPosition); }));
  AdRequestResult.Raise(AdFormat::Banner,
                        IsNoFill(error.Code) ? AdNetworkResult::NoFill : AdNetworkResult::Fail);
}

}  // namespace TollikAds
