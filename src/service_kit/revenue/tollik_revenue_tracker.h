// One revenue milestone: it adds up the ad revenue of the install and sends its event to the
// attribution, social and analytics services once the total reaches its threshold.
#pragma once

#include "game_management/kit_prelude.h"

namespace TollikRevenue {

using namespace TollikUtils;

class TollikRevenueTracker {
 public:
  static constexpr std::string_view EventPrefix = "revenue_reached";
  static constexpr std::string_view AmountKeyPrefix = "TolGMRevenueTrackerAmount";
  static constexpr std::string_view SentKeyPrefix = "RevenueSent";

  // The switches of every milestone, which the controller sets at its start.
  static inline bool SendAppsflyer = true;
  static inline bool SendFacebook = true;
  static inline bool SendFirebase = true;

  TollikRevenueTracker(float threshold, std::string suffix, bool isDuplicateEventLoggingDisabled);

  void TrySendRevenue(float revenueAmount);

  // Since the last send, in US dollars.
  float RevenueAmount() const;
  void SetRevenueAmount(float amount) const;
  bool IsRevenueSent() const;
  std::string EventName() const { return std::string(EventPrefix) + _eventSuffix; }
  float Threshold() const { return _revenueThreshold; }

 private:
  float _revenueThreshold;
  std::string _eventSuffix;
  bool _isDuplicateEventLoggingDisabled;
  bool _isSendingInProgress = false;
  const TolLog _log{"TollikRevenueTrackerController", DebugLevels::Debug};
};

}  // namespace TollikRevenue
