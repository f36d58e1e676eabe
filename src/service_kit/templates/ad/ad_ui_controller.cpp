/*
 * Follows one wait for a rewarded video from its start to its end. The start attaches two handlers
 * to the ad controller's events and opens the loading overlay; whichever event comes first
 * detaches both and settles what is shown next. The handlers are static and keep no state, and
 * without an overlay manager nothing is opened or closed.
 */
#include "service_kit/templates/ad/ad_ui_controller.h"

#include "service_kit/ads/tol_ad_controller.h"
#include "service_kit/navigation/nav.h"
#include "service_kit/templates/ad/ad_content_types.h"

namespace Game::TollikTemplates::UI::Ad::Scripts::Controllers {

using TollikAds::AdFormat;
using TollikAds::AdUserResult;
using TollikAds::TolAdController;
using TollikNavigation::Nav;

// A second wait before the first has ended attaches the handlers once all the same, so that one
// end detaches them.
void AdUiController::OnStartedToWaitForRewardedVideo() {
  Detach();
  TolAdController::StoppedToWaitForRewardedVideo.Subscribe(&OnStoppedToWaitForRewardedVideo);
  TolAdController::AdFinished.Subscribe(&OnAdFinished);
  ReplaceOverlay(LoadingOverlay);
}

void AdUiController::OnAdFinished(AdFormat format, AdUserResult result) {
  // Another format's end, such as an interstitial's, leaves the wait and its handlers as they are.
  if (format != AdFormat::RewardedVideo) return;
  // Detached before the overlay changes, so that a later stop event can't close the no-ad overlay
  // opened below.
  Detach();
  if (result == AdUserResult::NotAvailable) {
    ReplaceOverlay(Models::AdContentTypes::AdsNotReadyOverlay);
  } else {
    CloseOverlay();
  }
}

void AdUiController::OnStoppedToWaitForRewardedVideo() {
  Detach();
  CloseOverlay();
}

void AdUiController::Detach() {
  TolAdController::StoppedToWaitForRewardedVideo.Unsubscribe(&OnStoppedToWaitForRewardedVideo);
  TolAdController::AdFinished.Unsubscribe(&OnAdFinished);
}

void AdUiController::ReplaceOverlay(const std::string& contentType) {
  TollikNavigation::OverlayManager* overlays = Nav::Overlay();
  if (!overlays) return;
  // The key is captured by value and the manager looked up anew, since the callback may run after
  // this call has returned.
  overlays->CloseAndDo([contentType] {
    if (TollikNavigation::OverlayManager* manager = Nav::Overlay()) manager->Open(contentType);
  });
}

void AdUiController::CloseOverlay() {
  if (TollikNavigation::OverlayManager* overlays = Nav::Overlay()) overlays->Close();
}

}  // namespace Game::TollikTemplates::UI::Ad::Scripts::Controllers
