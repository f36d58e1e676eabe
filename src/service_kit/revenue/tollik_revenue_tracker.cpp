/*
 * Keeps one milestone's running total and sent mark in the stored preferences, under keys that end
 * in its suffix, so that both outlive a run. The caller stores a new total with `SetRevenueAmount`
 * first and then calls `TrySendRevenue`, which checks it against the threshold and reports one
 * event name to each service that is switched on.
 */
#include "service_kit/revenue/tollik_revenue_tracker.h"

#include "engine/storage/preferences.h"
#include "service_kit/analytics/tol_facebook_controller.h"
#include "service_kit/analytics/tol_firebase_controller.h"
#include "service_kit/attribution/tol_gm_apps_flyer_controller.h"

namespace TollikRevenue {
namespace {

const StaticReset resetAppsflyer(TollikRevenueTracker::SendAppsflyer);
const StaticReset resetFacebook(TollikRevenueTracker::SendFacebook);
const StaticReset resetFirebase(TollikRevenueTracker::SendFirebase);

}  // namespace

TollikRevenueTracker::TollikRevenueTracker(float threshold, std::string suffix,
                                           bool isDuplicateEventLoggingDisabled)
    : _revenueThreshold(threshold),
      _eventSuffix(std::move(suffix)),
      _isDuplicateEventLoggingDisabled(isDuplicateEventLoggingDisabled) {}

float TollikRevenueTracker::RevenueAmount() const {
  // Read from the preferences at each call; nothing is cached in the object.
  return Preferences::GetFloat(std::string(AmountKeyPrefix) + _eventSuffix);
}

void TollikRevenueTracker::SetRevenueAmount(float amount) const {
  Preferences::SetFloat(std::string(AmountKeyPrefix) + _eventSuffix, amount);
}

bool TollikRevenueTracker::IsRevenueSent() const {
  return Preferences::GetInt(std::string(SentKeyPrefix) + _eventSuffix) == 1;
}

void TollikRevenueTracker::TrySendRevenue(float revenueAmount) {
  _log.Debug("TrySendRevenue - 0");
  // With duplicates disabled, the stored mark ends the milestone for good, in later runs too.
  if (IsRevenueSent() && _isDuplicateEventLoggingDisabled) return;
  if (RevenueAmount() < _revenueThreshold || _isSendingInProgress) return;
  _log.Debug("TrySendRevenue - 1");
  // Turns away a nested call that a report below might cause before the total and the mark are
  // written.
  _isSendingInProgress = true;
  const std::string name = EventName();
  _log.Debug("Sending revenue event: " + name);
  if (SendAppsflyer) {
    using TollikAttribution::TolGMAppsFlyerController;
    if (Object::FindInScene<TolGMAppsFlyerController>()) {
      TolGMAppsFlyerController::Instance()->Report(name);
    }
  }
  _log.Debug("Sending revenue reached for Facebook (Before if-else statement)");
  if (SendFacebook) {
    _log.Debug("Sending revenue reached for Facebook");
    TollikAnalytics::TolFacebookController::SendCustomEvent(name);
  }
  if (SendFirebase) TollikAnalytics::TolFirebaseController::SendCustomEvent(name);
  // Takes off what the caller passed: given the whole total, say 0.04, it leaves 0.
  SetRevenueAmount(RevenueAmount() - revenueAmount);
  if (_isDuplicateEventLoggingDisabled) {
    Preferences::SetInt(std::string(SentKeyPrefix) + _eventSuffix, 1);
  }
  _isSendingInProgress = false;
}

}  // namespace TollikRevenue
