// The kit's connector to the attribution service: it starts the service for this install, keeps
// the install's conversion data for the game-management client and has the attribution reported
// once, tells whether the session came from a campaign, reports ad revenue and ad events, and sends
// the named events of the rest of the game.
#pragma once

#include "game_management/utils/singleton_behaviour.h"
#include "platform/attribution.h"
#include "service_kit/ads/tol_ad.h"

namespace TollikAttribution {

using namespace TollikUtils;
using TollikAds::AdFormat;
using TollikAds::AdNetworkResult;
using TollikAds::AdUserResult;
using TollikAds::RewardedVideoParameters;
using TollikAds::TolImpressionData;

struct AppsFlyerUniversalLinkingConfig {
  static constexpr std::string_view LinkHostSuffix = ".link.example";

  std::string SubDomain;
  bool isTargetingAndroid = true;
  std::string PathPrefix;

  std::string Domain() const { return SubDomain + std::string(LinkHostSuffix); }
};

class TolGMAppsFlyerController final : public SingletonBehaviour<TolGMAppsFlyerController> {
 public:
  // Conversion-data keys that are never stored.
  static constexpr std::array<std::string_view, 19> ExcludedFields{
      "click_time",     "is_branded_link",   "ts",
      "agency",         "http_referrer",     "af_cpi",
      "cost_cents_USD", "is_universal_link", "install_time",
      "iscache",        "af_click_lookback", "af_r",
      "clickid",        "is_first_launch",   "redirect_response_data",
      "orig_cost",      "match_type",        "retargeting_conversion_type",
      "af_message"};
  static constexpr std::string_view MediationNetwork = "mediation";

  // `developerKey` names the app's account at the service; `appId` is the app's package id.
  TolGMAppsFlyerController(platform::Attribution& sdk, std::string developerKey, std::string appId);

  void Report(const std::string& eventName,
              const std::optional<platform::AttributionValues>& eventValues = {});
  void SendLevelReachedEvent(int levelReached);

  bool IsDeeplinkCheckCompleted() const { return _isDeeplinkCheckCompleted; }
  void SetIsDeeplinkCheckCompleted(bool value);
  bool IsDeeplinkSession() const { return _afStatus != "Organic"; }
  // Empty until conversion data has come.
  const std::optional<std::string>& AfStatus() const { return _afStatus; }

  Event<bool> DeeplinkCheckCompleted;
  AppsFlyerUniversalLinkingConfig UniversalLinkingConfig;

  // The service's callbacks.
  void onConversionDataSuccess(const std::string& conversionData);
  void onConversionDataFail(const std::string& error);
  void onAppOpenAttribution(const std::string& attributionData);
  void onAppOpenAttributionFailure(const std::string& error);
  void didReceivePurchaseRevenueValidationInfo(const std::string& validationInfo);

 private:
  void OnAwake() override {}
  void OnStart() override;
  void SetAttribution(const std::string& afStatus);
  void OnDeepLinkReceived(const std::string& link);

  void OnInterstitialAttempted();
  void OnRewardedStartAttempted();
  void OnAdStarted(AdFormat format);
  void OnAdRequestResult(AdFormat format, AdNetworkResult result);
  void OnAdFinished(AdFormat format, AdUserResult result);
  void OnRewardedVideoFinished(const std::string& source, AdUserResult result,
                               const RewardedVideoParameters& parameters);
  void OnImpressionTracked(const TolImpressionData& data);

  platform::Attribution& _sdk;
  std::string _developerKey;
  std::string _appId;
  std::optional<std::string> _afStatus;
  bool _isDeeplinkCheckCompleted = false;
  static inline const TolLog Log{"TolGMAppsFlyerController", DebugLevels::Debug};
};

}  // namespace TollikAttribution
