#include "game_management/reports/tol_gm_reporting.h"

#include "game_management/client/tol_gm.h"
#include "game_management/client/tol_gm_helper.h"
#include "game_management/coroutine/coroutine_controller.h"
#include "game_management/tol_gm_controller.h"

namespace TollikGM {
namespace {

using namespace TolGmHelper;

constexpr TimeSpan TimeOut = 10s;
constexpr auto PaymentKey = "TolGmReportingPaymentRoutine";

constexpr std::pair<std::string_view, StoredText> ReferralValues[] = {
    {"refSource", TolGmConfig::RefSource},
    {"refCampaign", TolGmConfig::RefCampaign},
    {"refAdGroup", TolGmConfig::RefAdGroup},
    {"refCreative", TolGmConfig::RefCreative},
};

HttpForm FormOf(const PaymentReport& payment) {
  HttpForm form = CreatePlayerRequest();
  form.Add("isSubscription", payment.IsSubscription).Add("receipt", payment.Receipt);
  if (payment.Price) form.Add("price", *payment.Price);
  if (!payment.Currency.empty()) form.Add("currency", payment.Currency);
  if (!payment.ProductName.empty()) form.Add("productName", payment.ProductName);
  return form.Add("userInitiated", payment.UserInitiated);
}

}  // namespace

TolGmReporting::TolGmReporting() {
  TolGmConfig::AdvertisingIdReceived.Subscribe(this, &TolGmReporting::OnAdvertisingIdReceived);
  if (TolGmIDFAController::AuthorizationStatus() == IDFAAuthorizationStatus::NotDetermined) {
    TolGmIDFAController::AuthorizationStatusChanged.Subscribe(
        this, &TolGmReporting::OnAuthorizationStatusChanged);
  }
}

void TolGmReporting::RetryLater(Action retry) {
  CoroutineController::DoAfterGivenTime(TolGm::RetryIntervalInSeconds,
                                        Bind(this, std::move(retry)));
}

void TolGmReporting::Payment(PaymentReport payment, PaymentCallback callback) {
  if (!callback) callback = [](bool, const JsonValue&) {};
  const QueuedPayment queued{std::move(payment), std::move(callback)};
  TolGm::DoAfterInitialized(Bind(this, [this, queued] { QueuePayment(queued); }));
}

bool TolGmReporting::IsPaymentInProgress() const {
  return CoroutineController::IsCoroutineRunning(PaymentKey);
}

void TolGmReporting::QueuePayment(QueuedPayment payment) {
  if (payment.Report.Receipt.empty()) {
    _log.Error("Receipt is EMPTY!");
    payment.Callback(false, {});
    return;
  }
  _log.Debug("Payment is started");
  _payments.push_back(std::move(payment));
  if (!IsPaymentInProgress()) CoroutineController::StartCoroutine(PaymentRoutine(), PaymentKey);
}

Routine TolGmReporting::PaymentRoutine() {
  while (!_payments.empty() && RequireInitialized(_log, "PaymentRoutine")) {
    co_await SendPayment(std::move(_payments.front()));
    _payments.pop_front();
  }
}

Routine TolGmReporting::SendPayment(QueuedPayment payment) {
  const PaymentReport& report = payment.Report;
  _log.Debug(fmt::format(
      "Payment:\nIsSubscription: {}\nPrice: {}\nCurrency: {}\nProductName: {}\nIsNewPayment: {}",
      BoolText(report.IsSubscription), report.Price ? fmt::to_string(*report.Price) : "",
      report.Currency, report.ProductName, BoolText(report.UserInitiated)));
  _log.Debug("Sending PAYMENT request");
  const HttpRequest request = Post("/payment", FormOf(report));
  co_await request;

  if (!IsStatusOk(request)) _log.Error(DescribeRejection("Payment", request));
  JsonValue answer;
  const bool isApproved = IsStatusOk(request) && GetServerResult(request.Body(), answer);
  // A callback that throws must not hold up the payments behind it.
  Guarded([&] { payment.Callback(isApproved, answer); });
  if (isApproved) _log.Info("Payment APPROVED!");
}

void TolGmReporting::UpdatePlayerAttribution() {
  CoroutineController::StartCoroutine(UpdatePlayerAdjustAttributionRoutine(),
                                      "TolGmReportingUpdatePlayerAdjustAttributionRoutine");
}

Routine TolGmReporting::UpdatePlayerAdjustAttributionRoutine() {
  if (!RequireInitialized(_log, "UpdatePlayerAdjustAttributionRoutine")) co_return;
  const std::string conversionData = TolGmConfig::ConversionData.Get();
  if (conversionData.empty()) {
    _log.Warning("Conversion Data is EMPTY!");
    co_return;
  }
  if (TolGmConfig::IsAttributionUpdated.Get()) {
    _log.Warning("Player Attribution data is ALREADY updated!");
    co_return;
  }
  _log.Debug("Sending UpdatePlayerAppsFlyerAttributes request");
  const HttpRequest request =
      Post("/updatePlayerAppsFlyerAttributes",
           CreatePlayerRequest().Add("conversionData", conversionData), TimeOut);
  co_await request;

  if (JsonValue answer; IsStatusOk(request) && GetServerResult(request.Body(), answer)) {
    StoreAttribution(answer);
  } else {
    _log.Error(DescribeFailure("UpdatePlayerAppsFlyerAttribution", request));
    RetryLater([this] { UpdatePlayerAttribution(); });
  }
}

void TolGmReporting::StoreAttribution(const JsonValue& answer) {
  _lastAttributionAnswer = answer;
  TolGmConfig::IsAttributionUpdated.Set(true);
  for (const auto& [key, stored] : ReferralValues) {
    if (const auto value = answer.Get<std::string>(key)) stored.Set(*value);
  }
  _log.Debug(
      fmt::format("Player Attribution data is updated successfully:\nRefSource:{}\nRefCampaign:{}\n"
                  "RefAdGroup:{}\nRefCreative:{}",
                  TolGmConfig::RefSource.Get(), TolGmConfig::RefCampaign.Get(),
                  TolGmConfig::RefAdGroup.Get(), TolGmConfig::RefCreative.Get()));
}

void TolGmReporting::UpdatePushToken(const std::string& pushToken, const std::string& oneSignalId) {
  TolGm::DoAfterInitialized(Bind(this, [=, this] {
    CoroutineController::StartCoroutine(UpdatePushTokenRoutine(pushToken, oneSignalId),
                                        "TolGmReportingUpdatePushTokenRoutine");
  }));
}

Routine TolGmReporting::UpdatePushTokenRoutine(std::string pushToken, std::string oneSignalId) {
  if (pushToken.empty()) {
    _log.Error("Push token can NOT be empty");
    co_return;
  }
  if (TolGmConfig::IsPushTokenSent.Get()) {
    _log.Warning("PushToken is ALREADY updated!", "UpdatePushTokenRoutine");
    co_return;
  }
  if (!RequireInitialized(_log, "UpdatePushTokenRoutine")) co_return;
  const HttpRequest request = Post("/updatePlayerPushAttributes",
                                   CreatePlayerRequest().Add("pushToken", pushToken), TimeOut);
  co_await request;

  if (IsStatusOk(request) && GetServerResult(request.Body())) {
    _log.Debug("Push Token is updated successfully");
    TolGmConfig::IsPushTokenSent.Set(true);
  } else {
    _log.Error(DescribeFailure("Push Attributes Update", request));
    RetryLater([=, this] { UpdatePushToken(pushToken, oneSignalId); });
  }
}

void TolGmReporting::UpdateAbTestAttributes(int abTestId, int abTestGroup,
                                            std::function<void(bool)> callback) {
  CoroutineController::StartCoroutine(
      UpdateAbTestAttributesRoutine(abTestId, abTestGroup, std::move(callback)),
      "TolGmReportingUpdateAbTestAttributesRoutine");
}

Routine TolGmReporting::UpdateAbTestAttributesRoutine(int abTestId, int abTestGroup,
                                                      std::function<void(bool)> callback) {
  if (!RequireInitialized(_log, "UpdateAbTestAttributesRoutine")) co_return;
  _log.Debug("Sending updatePlayerAbTestAttributes request");
  HttpForm form = CreatePlayerRequest();
  form.Add("abTestId", abTestId).Add("abTestGroup", abTestGroup);
  const HttpRequest request = Post("/updatePlayerAbTestAttributes", form, TimeOut);
  co_await request;

  if (IsStatusOk(request)) {
    _log.Debug("AB Test Attributes is updated successfully");
  } else {
    _log.Error("AB Test update FAILED!");
  }
  if (callback) callback(IsStatusOk(request));
}

void TolGmReporting::OnAdvertisingIdReceived() {
  TolGmControllerBase::DoAfterInitialized(Bind(this, [this] {
    if (TolGm::Config().IsFirstSession) {
      UpdatePlayerAdvertisingId(false);
    } else {
      _log.Debug("Not First Session, Skip Advertiser Id Update");
    }
  }));
}

void TolGmReporting::OnAuthorizationStatusChanged(IDFAAuthorizationStatus status) {
  TolGmIDFAController::AuthorizationStatusChanged.UnsubscribeAll(this);
  if (status == IDFAAuthorizationStatus::Authorized) UpdatePlayerAdvertisingId(true);
}

void TolGmReporting::UpdatePlayerAdvertisingId(bool skipAdvertisingIdUpdated) {
  CoroutineController::StartCoroutine(UpdatePlayerAdvertisingIdRoutine(skipAdvertisingIdUpdated),
                                      "TolGmReportingUpdatePlayerAdvertisingIdRoutine");
}

Routine TolGmReporting::UpdatePlayerAdvertisingIdRoutine(bool skipAdvertisingIdUpdated) {
  const std::string id = TolGmConfig::AdvertisingId.Get();
  if (id.empty() || id == TolGmConfig::ZeroAdvertisingId) co_return;
  const Action again = [=, this] { UpdatePlayerAdvertisingId(skipAdvertisingIdUpdated); };
  if (!RequireInitialized(_log, "UpdatePlayerAdvertisingIdRoutine")) {
    TolGm::DoAfterInitialized(Bind(this, again));
    co_return;
  }
  if (!skipAdvertisingIdUpdated && TolGmConfig::IsAdvertisingIdUpdated.Get()) {
    _log.Info("Advertising Id is ALREADY Sent!");
    co_return;
  }
  _log.Debug("Sending updatePlayerAdvertiserId request");
  const HttpRequest request =
      Post("/updatePlayerAdvertiserId", CreatePlayerRequest().Add("advertiserId", id), TimeOut);
  co_await request;

  // The id goes only once for each install, so an answer that cannot be read must not count.
  if (IsStatusOk(request) && IsReportTaken(request)) {
    _log.Debug("Player Advertising Id is updated successfully");
    TolGmConfig::IsAdvertisingIdUpdated.Set(true);
  } else {
    _log.Error("Player Advertising Id could NOT be updated! Retrying...");
    RetryLater(again);
  }
}

}  // namespace TollikGM
