// What an account remembers of its purchases, its subscription and its last rewarded ad.
#pragma once

#include "models/common/record.h"
#include "models/enums/store_enums.h"

namespace zubo {

struct BoughtInAppProduct {
  InAppProductType Type{};
  DateTime PurchasedAt;
  // What was paid, and the store's code of the currency it was paid in.
  double Price = 0;
  std::string Currency;

  bool IsAutoRenewableSubscription() const { return Type == InAppProductType::Weekly; }

  void Fields(Wire& wire);
};

struct BoughtStoreProduct {
  StoreProductType Type{};
  DateTime PurchasedAt;

  void Fields(Wire& wire);
};

// Without a subscription both dates are the minimum date.
struct SubscriptionData {
  DateTime StartDate;
  DateTime ExpireDate;
  bool InTrial = false;
  InAppProductType ProductType{};

  void Fields(Wire& wire);
};

// No rewarded ad ends sooner after its start, so a finish reported earlier is paid only then.
inline constexpr TimeSpan ShortestRewardedAd = std::chrono::seconds(15);

struct WatchAdInfo {
  zubo::AdReason AdReason{};
  DateTime WatchAdTime;

  void Fields(Wire& wire);
};

}  // namespace zubo
