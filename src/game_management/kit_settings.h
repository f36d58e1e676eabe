// The kit's configuration, from the asset "config/service_kit.json".
#pragma once

#include <string>

namespace TollikUtils {

// The designer's own choices, which hold until the service has answered.
struct GameSettings {
  // Stands in for the package id where a store knows the app by another name.
  std::string AppStoreId;
  bool PersistentProgressEnabled = false;
  bool SubscriptionEnabled = false;
  bool LegacyMarketingEnabled = false;
};

struct KitSettings {
  // Read on first use. Changes last until `ResetEngine`.
  static KitSettings& Current();

  int GameId = 0;
  // Sent with every request to the game-management service, and never logged.
  std::string SecretKey;
  // The project's version. The service takes only a plain decimal, so never "1.2.3".
  std::string AppVersion;
  std::string PackageId;
  // "{}" stands for the app's id in the store.
  std::string StorePageUrl;
  // A public name server, in digits.
  std::string PingAddress;
  // Names the app's account at the attribution service. Never logged.
  std::string AttributionDeveloperKey;
  TollikUtils::GameSettings GameSettings;
};

}  // namespace TollikUtils
