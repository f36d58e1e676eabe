/*
 * Caches each ad impression's revenue in memory and folds the cache into the stored total of every
 * milestone. `OnEnable` starts the listening and `OnStart` builds the trackers, so a flush before
 * that returns early and keeps what is cached. After game management is initialized, the trackers
 * are tried once and the periodic flush starts.
 */
#include "service_kit/revenue/tollik_revenue_tracker_controller.h"

#include <thread>

#include "game_management/tol_gm_controller.h"
#include "service_kit/ads/tol_ad.h"

namespace TollikRevenue {
namespace {

struct Milestone {
  float Threshold;
  std::string_view Suffix;
};

// The suffix is the threshold in cents and ends both the event name and the preference keys, so
// changing one starts a new total and a new sent mark.
constexpr Milestone Milestones[] = {
    {0.03f, "_03"}, {0.05f, "_05"}, {0.1f, "_10"},  {0.2f, "_20"},  {0.3f, "_30"},
    {0.5f, "_50"},  {1.0f, "_100"}, {1.5f, "_150"}, {2.0f, "_200"}, {3.0f, "_300"},
};

}  // namespace

void TollikRevenueTrackerController::OnEnable() {
  TollikAds::TolAd::ImpressionTracked.Subscribe(
      WhileEnabled(this), &TollikRevenueTrackerController::OnImpressionTracked);
}

void TollikRevenueTrackerController::OnStart() {
  Host().KeepAcrossScenes();
  for (const Milestone& milestone : Milestones) {
    _revenueTrackers.emplace_back(milestone.Threshold, std::string(milestone.Suffix), true);
  }
  Log.Debug(fmt::format("Started on thread {}",
                        std::hash<std::thread::id>()(std::this_thread::get_id())));
  Log.Debug(fmt::format("{0} tracker found.", _revenueTrackers.size()));
  // Copied before the first `TrySendRevenue` below, which reads these shared switches.
  TollikRevenueTracker::SendAppsflyer = SendAppsflyer;
  TollikRevenueTracker::SendFacebook = SendFacebook;
  TollikRevenueTracker::SendFirebase = SendFirebase;
  TollikGM::TolGmControllerBase::DoAfterInitialized(Bind(this, [this] {
    // A milestone reached in an earlier run but not sent goes now.
    for (TollikRevenueTracker& tracker : _revenueTrackers) {
      tracker.TrySendRevenue(tracker.RevenueAmount());
    }
    StartRoutine(FlushPeriodically());
  }));
}

void TollikRevenueTrackerController::OnImpressionTracked(const TollikAds::TolImpressionData& data) {
  Log.Debug(fmt::format("Tracked/cached revenue for revenue tracker, the revenue was: {0}",
                        data.Revenue));
  // A flush walks the cache and then clears it, so a revenue added meanwhile could upset the loop
  // or be lost. It waits for the unlock instead.
  if (_isLocked) {
    StartRoutine(AppendWhenUnlocked(data.Revenue));
    return;
  }
  _trackedRevenues.push_back(data.Revenue);
}

Routine TollikRevenueTrackerController::AppendWhenUnlocked(double revenue) {
  while (_isLocked) co_await NextFrame();
  _trackedRevenues.push_back(revenue);
}

Routine TollikRevenueTrackerController::FlushPeriodically() {
  while (Host().IsActive()) {
    // The wait comes first, so the first periodic flush is a full interval after the start.
    co_await Seconds(static_cast<float>(_revenueFlushIntervalInSeconds));
    FlushCachedRevenues();
  }
}

void TollikRevenueTrackerController::OnFocusChanged(bool hasFocus) {
  // The cache lives only in memory, so it is stored before the app may be ended in the background.
  if (!hasFocus) FlushCachedRevenues();
}

void TollikRevenueTrackerController::FlushCachedRevenues() {
  if (_revenueTrackers.empty() || _isLocked) return;
  _isLocked = true;
  Log.Debug(fmt::format("Flushing cached revenues to the related SDKs, sending {0} revenues.",
                        _trackedRevenues.size()));
  // Each milestone has its own total and goes through the whole cache. With 0.02 and 0.02 cached
  // and nothing stored, "_03" stays silent at 0.02, sends at 0.04 and drops to 0, while "_05"
  // keeps 0.04 for later.
  for (TollikRevenueTracker& tracker : _revenueTrackers) {
    for (const double revenue : _trackedRevenues) {
      tracker.SetRevenueAmount(tracker.RevenueAmount() + static_cast<float>(revenue));
      tracker.TrySendRevenue(tracker.RevenueAmount());
    }
  }
  _trackedRevenues.clear();
  _isLocked = false;
}

}  // namespace TollikRevenue
