// Shows the loading overlay while a rewarded video is awaited, and the no-ad overlay when none
// came. A host that wants it attaches `OnStartedToWaitForRewardedVideo` to the ad controller's
// `StartedToWaitForRewardedVideo`; `Initialize` attaches nothing.
#pragma once

#include "service_kit/ads/tol_ad_events.h"
#include "service_kit/navigation/navigation_prelude.h"

namespace Game::TollikTemplates::UI::Ad::Scripts::Controllers {

class AdUiController : public engine::Component {
 public:
  static constexpr const char* LoadingOverlay = "LoadingOverlay";

  static void Initialize() {}
  static void OnStartedToWaitForRewardedVideo();
  static void OnAdFinished(TollikAds::AdFormat format, TollikAds::AdUserResult result);
  static void OnStoppedToWaitForRewardedVideo();

 private:
  static void Detach();
  // Closes whatever overlay is open, and then opens this one.
  static void ReplaceOverlay(const std::string& contentType);
  static void CloseOverlay();
};

}  // namespace Game::TollikTemplates::UI::Ad::Scripts::Controllers
