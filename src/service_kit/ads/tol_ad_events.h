// The vocabulary of every ad event: how a load went, how the player left an ad, and what one
// impression earned.
#pragma once

#include <cstdint>
#include <string>

#include "game_management/utils/ad_format.h"

namespace TollikAds {

using TollikUtils::Models::AdFormat;

enum class AdNetworkResult : int32_t { Fill = 0, NoFill = 1, Fail = 2 };
enum class AdUserResult : int32_t { Watched = 0, Aborted = 1, NotAvailable = 2, Error = 3 };

struct TolImpressionData {
  std::string AdUnit;
  std::string AdNetwork;
  double Revenue = 0;
  std::string Currency = "USD";
  // The network's instance name.
  std::string AdFormat;
  std::string Country;
  std::string Placement;
  std::string EcpmPayload;
};

}  // namespace TollikAds
