// What the game needs of the attribution service: start it for this install, learn where the
// install came from, and send it named events and ad revenue. Its callbacks come as events on the
// main thread, never inside the call that caused them.
#pragma once

#include <tsl/ordered_map.h>

#include <string>

#include "engine/core/event.h"

namespace platform {

// Sent in the order in which they were added.
using AttributionValues = tsl::ordered_map<std::string, std::string>;

class Attribution {
 public:
  Attribution() = default;
  Attribution(const Attribution&) = delete;
  Attribution& operator=(const Attribution&) = delete;
  virtual ~Attribution() = default;

  virtual void SetIsDebug(bool isDebug) = 0;
  virtual void StartAdRevenue() = 0;
  virtual void SetCustomerUserId(const std::string& userId) = 0;
  // The developer key names the app's account at the service.
  virtual void InitSdk(const std::string& developerKey, const std::string& appId) = 0;
  virtual void EnableAndroidIdCollection(bool isEnabled) = 0;
  // Purchases in the store are logged with their revenue, and validated.
  virtual void StartPurchaseConnector() = 0;
  // The conversion data of the install follows.
  virtual void StartSdk() = 0;
  // The service's own id of this install.
  virtual std::string AttributionId() const = 0;
  virtual void SendEvent(const std::string& name, const AttributionValues& values) = 0;
  virtual void LogAdRevenue(const std::string& networkName, const std::string& mediationNetwork,
                            double revenue, const std::string& currency,
                            const AttributionValues& values) = 0;
  // Into the service's own log.
  virtual void Log(const std::string& tag, const std::string& text) = 0;

  // The texts are JSON objects, as the service sends them.
  engine::Event<const std::string&> ConversionDataReceived;
  engine::Event<const std::string& /*error*/> ConversionDataFailed;
  engine::Event<const std::string&> AppOpenAttributed;
  engine::Event<const std::string& /*error*/> AppOpenAttributionFailed;
  engine::Event<const std::string&> PurchaseRevenueValidated;
  engine::Event<const std::string& /*link*/> DeepLinkReceived;
};

}  // namespace platform
