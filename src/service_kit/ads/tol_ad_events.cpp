/*
 * Gives each ad enum value a fixed text, with the last return of each function as the answer for
 * values that match no case.
 */
#include "service_kit/ads/tol_ad_events.h"

namespace TollikAds {

const char* NameOf(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "Banner";
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::RewardedVideo: return "RewardedVideo";
    case AdFormat::Native: return "Native";
    case AdFormat::None: break;
  }
  return "None";
}

// A number outside the enum, such as 7 from a cast, gets the same text as Fail.
const char* NameOf(AdNetworkResult result) {
  switch (result) {
    case AdNetworkResult::Fill: return "Fill";
    case AdNetworkResult::NoFill: return "NoFill";
    case AdNetworkResult::Fail: break;
  }
  return "Fail";
}

const char* NameOf(AdUserResult result) {
  switch (result) {
    case AdUserResult::Watched: return "Watched";
    case AdUserResult::Aborted: return "Aborted";
    case AdUserResult::NotAvailable: return "NotAvailable";
    case AdUserResult::Error: break;
  }
  return "Error";
}

}  // namespace TollikAds
