// Sends the player's business events to the service: purchases, the install's attribution, the push
// token, the test group and the advertising id. Receipts and tokens are never logged.
#pragma once

#include "game_management/client/tol_gm_idfa_controller.h"
#include "game_management/reports/tol_gm_session_reporting.h"

namespace TollikGM {

struct PaymentReport {
  bool IsSubscription = false;
  std::string Receipt{};
  bool UserInitiated = false;
  std::optional<double> Price{};
  std::string Currency{};
  std::string ProductName{};
};

class TolGmReporting : public Trackable {
 public:
  // `answer` is null when there is none to read.
  using PaymentCallback = std::function<void(bool isSuccess, const JsonValue& answer)>;

  TolGmReporting();

  // Payments wait for the client and for each other. None is tried twice.
  void Payment(PaymentReport payment, PaymentCallback callback = {});
  bool IsPaymentInProgress() const;

  // These three go once for each install, and are repeated until they succeed.
  void UpdatePlayerAttribution();
  // The service has no field for the push service's own id of the device.
  void UpdatePushToken(const std::string& pushToken, const std::string& oneSignalId);
  void UpdatePlayerAdvertisingId(bool skipAdvertisingIdUpdated);

  void UpdateAbTestAttributes(int abTestId, int abTestGroup,
                              std::function<void(bool)> callback = {});

  void SaveAdWatched(const ImpressionData& impression) { _session.SaveAdWatched(impression); }
  void SaveAdWatched(AdFormat format) { _session.SaveAdWatched(format); }
  void UpdateEstimatedAdRevenue(double revenue, AdFormat format) {
    _session.UpdateEstimatedAdRevenue(revenue, format);
  }

  const JsonValue& LastAttributionAnswer() const { return _lastAttributionAnswer; }

 private:
  struct QueuedPayment {
    PaymentReport Report;
    PaymentCallback Callback;
  };

  void OnAdvertisingIdReceived();
  void OnAuthorizationStatusChanged(IDFAAuthorizationStatus status);
  void RetryLater(Action retry);

  void QueuePayment(QueuedPayment payment);
  Routine PaymentRoutine();
  Routine SendPayment(QueuedPayment payment);
  Routine UpdatePlayerAdjustAttributionRoutine();
  void StoreAttribution(const JsonValue& answer);
  Routine UpdatePushTokenRoutine(std::string pushToken, std::string oneSignalId);
  Routine UpdateAbTestAttributesRoutine(int abTestId, int abTestGroup,
                                        std::function<void(bool)> callback);
  Routine UpdatePlayerAdvertisingIdRoutine(bool skipAdvertisingIdUpdated);

  TolLog _log{"TolGm", DebugLevels::Debug};
  TolGmSessionReporting _session;
  std::deque<QueuedPayment> _payments;
  JsonValue _lastAttributionAnswer;
};

}  // namespace TollikGM
