/*
 * All functions are static and share one pointer to the kit, which UseService sets. Initialize
 * reaches AfterInitialized either directly, when the kit is already running, or later through
 * InitCallback. The ad events are subscribed in both cases without waiting for the kit's answer,
 * and both handlers check the pointer before they send.
 */
#include "service_kit/analytics/tol_facebook_controller.h"

#include "service_kit/ads/tol_ad_controller.h"

namespace TollikAnalytics {
namespace {

using TollikAds::TolAd;
using TollikAds::TolAdController;

// Not owned: whoever passes the kit in keeps it alive while it is set here.
platform::SocialAppEvents* service = nullptr;
const StaticReset reset(service);

const TolLog& Logger() {
  // Built on first use, so logging does not depend on the order in which static objects of
  // different sources are created.
  static const TolLog log{"TolFacebookController", DebugLevels::Debug};
  return log;
}

}  // namespace

void TolFacebookController::UseService(platform::SocialAppEvents* events) { service = events; }

void TolFacebookController::Initialize() {
  // Without a kit the subscriptions below are skipped too, so UseService has to come before
  // Initialize; setting the kit later does not make up for them.
  if (!service) return;
  if (service->IsInitialized()) {
    AfterInitialized();
    Logger().Debug("Facebook SDK is already INITIALIZED!", "Initialize");
  } else {
    service->Init(&TolFacebookController::InitCallback, &TolFacebookController::OnHideUnity);
    Logger().Debug("Initializing Facebook SDK", "Initialize");
  }
  // For the whole run: the handlers are static.
  TolAdController::AdStarted.Subscribe(&TolFacebookController::OnAdStarted);
  TolAd::ImpressionTracked.Subscribe(&TolFacebookController::OnImpressionTracked);
}

void TolFacebookController::InitCallback() {
  // The pointer is checked again, since it may have been cleared between Init and this answer.
  // AfterInitialized uses it unchecked and relies on this test or the one in Initialize.
  const bool isInitialized = service && service->IsInitialized();
  Logger().Debug(std::string("Facebook initialize result: ") + BoolText(isInitialized));
  if (!isInitialized) return Logger().Error("Failed to Initialize the Facebook SDK");
  AfterInitialized();
}

// No tracking authorisation is asked for on this platform.
void TolFacebookController::AfterInitialized() {
  service->SetAdvertiserTrackingEnabled(true);
  ActivateApp();
}

// A scale of 0 stops scaled game time while the kit hides the game, and 1 lets it run at normal
// speed again.
void TolFacebookController::OnHideUnity(bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }

void TolFacebookController::ActivateApp() {
  if (!service) return;
  service->ActivateApp();
  Logger().Info("Facebook activated");
}

void TolFacebookController::SendCustomEvent(
    const std::string& eventKey, const std::vector<platform::AnalyticsParameter>& parameters) {
  Logger().Debug("Sending custom event: " + eventKey);
  if (service) service->LogAppEvent(eventKey, std::nullopt, parameters);
}

void TolFacebookController::OnAdStarted(AdFormat format) {
  if (format == AdFormat::Interstitial) {
    Logger().Debug("Reported InterstitialShow");
    SendCustomEvent("InterstitialShow");
  } else if (format == AdFormat::RewardedVideo) {
    Logger().Debug("Reported RewardedShow");
    SendCustomEvent("RewardedShow");
  }
}

// The purchase carries the revenue itself, in dollars, as the line says of the platform.
void TolFacebookController::OnImpressionTracked(const TolImpressionData& data) {
  const auto revenue = static_cast<float>(data.Revenue);
  Logger().Debug(fmt::format(
      "Sending Purchase log for impression data with the following values:\nPlatform: {} "
      "\nRevenue: {} \nCurrency: USD \nAd Network Name: {}\nAd Unit Format: {}\nPrice "
      "Multiplier: 10000",
      "Android", revenue, data.AdNetwork, data.AdUnit));
  // The multiplier appears only in the log text above: a revenue of 0.02 is logged as a purchase
  // of 0.02.
  if (service) service->LogPurchase(revenue, "USD");
}

}  // namespace TollikAnalytics
