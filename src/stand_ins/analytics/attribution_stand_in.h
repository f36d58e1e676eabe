// Stands in for the attribution service: once started it sends the install's conversion data that
// the script holds, and it records every event and ad revenue. The customer id and the developer
// key are never written down.
#pragma once

#include "foundation/prelude.h"
#include "platform/attribution.h"
#include "stand_ins/stand_in_recorder.h"

namespace zubo {

class AttributionStandIn final : public Component, public platform::Attribution {
 public:
  void SetIsDebug(bool isDebug) override;
  void StartAdRevenue() override;
  void SetCustomerUserId(const std::string& userId) override;
  void InitSdk(const std::string& developerKey, const std::string& appId) override;
  void EnableAndroidIdCollection(bool isEnabled) override;
  void StartPurchaseConnector() override;
  void StartSdk() override;
  std::string AttributionId() const override;
  void SendEvent(const std::string& name, const platform::AttributionValues& values) override;
  void LogAdRevenue(const std::string& networkName, const std::string& mediationNetwork,
                    double revenue, const std::string& currency,
                    const platform::AttributionValues& values) override;
  void Log(const std::string& tag, const std::string& text) override;

  const StandInRecorder& Recorder() const { return _recorder; }

 private:
  StandInRecorder _recorder{"attribution"};
};

}  // namespace zubo
