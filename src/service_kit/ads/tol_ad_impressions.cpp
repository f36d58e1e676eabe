/*
 * Passes each tracked impression on to listeners and then books it in the session reports. The
 * event goes out first and without conditions; the revenue reports follow only if the ad unit and
 * the network are named and TolGm is set up. Banner views are counted before the network is
 * checked, so they do not depend on its name.
 */
#include "game_management/client/tol_gm.h"
#include "game_management/reports/tol_gm_reporting.h"
#include "service_kit/ads/tol_ad.h"

namespace TollikAds {
namespace {

// The session reports count revenue in ten-thousandths of a dollar.
constexpr double ReportedRevenueScale = 10000;

// Changes ASCII letters only; other bytes stay as they are, whatever the locale.
std::string LowerCase(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  return text;
}

}  // namespace

void TolAd::OnImpressionTracked(const platform::AdImpression& impression) {
  double revenue = 0;
  // An impression without revenue is still passed on and booked, with 0.
  if (impression.Revenue) {
    Log.Debug("Setting Revenue!", "OnImpressionTracked");
    revenue = *impression.Revenue;
  }
  ImpressionTracked.Raise(TolImpressionData{.AdUnit = impression.AdUnit,
                                            .AdNetwork = impression.AdNetwork,
                                            .Revenue = revenue,
                                            .Currency = "USD",
                                            .AdFormat = impression.InstanceName,
                                            .Country = impression.Country,
                                            .Placement = impression.Placement,
                                            .EcpmPayload = impression.EncryptedCpm});
  Log.Debug("Impression Data: " + impression.AllData);
  if (impression.AdUnit.empty()) {
    Log.Warning("AdUnit is NULL or EMPTY!", "OnImpressionTracked");
    return;
  }
  const bool canReport = TolGm::IsSetUp();
  // Banners are counted here, per impression; interstitials and rewarded videos are counted in
  // their shown callbacks.
  if (impression.AdUnit == "banner" && canReport) {
    TolGm::Reporting().SaveAdWatched(AdFormat::Banner);
  }
  if (impression.AdNetwork.empty()) {
    Log.Warning("AdNetwork is NULL or EMPTY!");
    return;
  }
  std::string network = impression.AdNetwork;
  // Bidding revenue is booked under a network name of its own: an instance named "Bidding 1" on
  // network "abc" goes under "abcadvancedbidding".
  if (LowerCase(impression.InstanceName).find("bidding") != std::string::npos)
    network += "advancedbidding";
  if (!canReport) return;
  // A revenue of 0.0123 is booked as 123.
  TolGm::Reporting().SaveAdWatched(
      TollikGM::ImpressionData{.AdGroupType = {},
                               .AdNetwork = network,
                               .AdUnitFormat = impression.AdUnit,
                               .WatchCount = 1,
                               .AdRevenue = revenue * ReportedRevenueScale});
  TolGm::Reporting().UpdateEstimatedAdRevenue(revenue * ReportedRevenueScale,
                                              AdFormatExtensions::ToAdFormat(impression.AdUnit));
}

}  // namespace TollikAds
