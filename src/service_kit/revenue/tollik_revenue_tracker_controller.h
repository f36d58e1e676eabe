// Adds up the revenue of the install's ad impressions over ten milestones, from 3 cents to 3
// dollars, each of which sends its event once. Impressions are cached in memory and folded into
// the stored totals at an interval and whenever the app loses the focus.
#pragma once

#include <vector>

#include "service_kit/ads/tol_ad_events.h"
#include "service_kit/revenue/tollik_revenue_tracker.h"

namespace TollikRevenue {

class TollikRevenueTrackerController final : public Component {
 public:
  static constexpr int DefaultFlushIntervalInSeconds = 30;

  explicit TollikRevenueTrackerController(
      int flushIntervalInSeconds = DefaultFlushIntervalInSeconds)
      : _revenueFlushIntervalInSeconds(flushIntervalInSeconds) {}

  void FlushCachedRevenues();
  const std::vector<TollikRevenueTracker>& Trackers() const { return _revenueTrackers; }
  size_t CachedRevenueCount() const { return _trackedRevenues.size(); }

  bool SendAppsflyer = true;
  bool SendFacebook = true;
  bool SendFirebase = true;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnFocusChanged(bool hasFocus) override;
  void OnImpressionTracked(const TollikAds::TolImpressionData& data);
  Routine AppendWhenUnlocked(double revenue);
  Routine FlushPeriodically();

  std::vector<TollikRevenueTracker> _revenueTrackers;
  std::vector<double> _trackedRevenues;
  int _revenueFlushIntervalInSeconds;
  bool _isLocked = false;
  const TolLog Log{"TollikRevenueTrackerController", DebugLevels::Debug};
};

}  // namespace TollikRevenue
