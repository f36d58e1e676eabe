/*
 * Runs the cycle of an interstitial: show it, then load the next one once it is dismissed or could
 * not be shown. The SDK's callbacks become ad events on the way. A failed load is tried again
 * after a delay, so the cycle goes on without a new call from the game.
 */
#include "game_management/client/tol_gm.h"
#include "game_management/coroutine/coroutine_controller.h"
#include "game_management/reports/tol_gm_reporting.h"
#include "service_kit/ads/tol_ad.h"

namespace TollikAds {

bool TolAd::StartInterstitialAd() {
  if (!_isInterstitialEnabled) {
    Log.Warning("Interstitials are DISABLED", "StartInterstitialAd");
    return false;
  }
  const bool isReady = IsInterstitialReady();
  // Raised only for a ready ad, and before the show is queued.
  if (isReady) InterstitialStartAttempted.Raise();
  if (!isReady) {
    Log.Warning("Interstitial is NOT available yet!", "StartInterstitialAd");
    return false;
  }
  // The show is put off until after the fixed update, so true means queued; a later failure
  // arrives in OnInterstitialShowFailed.
  CoroutineController::DoAfterFixedUpdate(Bind(this, [this] { _sdk->ShowInterstitial(); }));
  return true;
}

void TolAd::OnInterstitialLoaded() {
  Log.Info("Interstitial has been loaded", "OnInterstitialLoaded");
  AdRequestResult.Raise(AdFormat::Interstitial, AdNetworkResult::Fill);
}

void TolAd::OnInterstitialFailed(const platform::AdError& error) {
  Log.Warning(fmt::format("Warning! Description: {}, Code: {}, ErrorCode: {}", error.Description,
                          error.Code, error.Code),
              "OnInterstitialFailed");
  // Each failed load queues one more, so retries go on at this interval until a load succeeds.
  CoroutineController::DoAfterGivenTime(InterstitialRetryDelay,
                                        Bind(this, [this] { _sdk->LoadInterstitial(); }));
  AdRequestResult.Raise(AdFormat::Interstitial,
                        IsNoFill(error.Code) ? AdNetworkResult::NoFill : AdNetworkResult::Fail);
}

void TolAd::OnInterstitialShown() {
  Log.Info("Interstitial Shown", "OnInterstitialShown");
  if (TolGm::IsSetUp()) TolGm::Reporting().SaveAdWatched(AdFormat::Interstitial);
  AdStarted.Raise(AdFormat::Interstitial);
}

void TolAd::OnInterstitialShowFailed(const platform::AdError& error) {
  Log.Warning(fmt::format("Description: {}, ErrorCode: {}, Code: {}", error.Description, error.Code,
                          error.Code),
              "InterstitialAdShowFailedEvent");
  _sdk->LoadInterstitial();
  // Error starts no cooldown, as TolAdController::OnAdFinished acts on Watched alone.
  AdFinished.Raise(AdFormat::Interstitial, AdUserResult::Error);
}

void TolAd::OnInterstitialDismissed() {
  Log.Info("Interstitial Dismissed", "OnInterstitialDismissed");
  _sdk->LoadInterstitial();
  // A dismissal counts as Watched however soon it comes, and that result is the one that starts
  // the cooldown.
  AdFinished.Raise(AdFormat::Interstitial, AdUserResult::Watched);
}

}  // namespace TollikAds
