/*
 * Reads the service kit's JSON asset once, on the first call of Current, and keeps the result in a
 * static that callers may change. After a reset the next call reads the asset again.
 */
#include "game_management/kit_settings.h"

#include "engine/storage/assets.h"
#include "game_management/kit_prelude.h"
#include "game_management/utils/json_value.h"

namespace TollikUtils {
namespace {

constexpr std::string_view File = "config/service_kit.json";

std::optional<KitSettings> current;
const StaticReset reset(current);

KitSettings Load() {
  const JsonValue json = JsonValue::ParseObject(Assets::Read(File).value_or(""));
  if (!json.IsObject()) ReportFault("The asset {} is missing or is no JSON object", File);
  // The JSON is flat: the members of GameSettings are read from the top level too, not from a
  // nested object. The version alone comes from the build. Designated initializers must follow the
  // order in which the struct declares its fields.
  return {.GameId = json.GetOrDefault<int>("gameId"),
          .SecretKey = json.GetOrDefault<std::string>("secretKey"),
          .AppVersion = ZUBO_VERSION,
          .PackageId = json.GetOrDefault<std::string>("packageId"),
          .StorePageUrl = json.GetOrDefault<std::string>("storePageUrl"),
          .PingAddress = json.GetOrDefault<std::string>("pingAddress"),
          .AttributionDeveloperKey = json.GetOrDefault<std::string>("attributionDeveloperKey"),
          .GameSettings = {
              .AppStoreId = json.GetOrDefault<std::string>("appStoreId"),
              .PersistentProgressEnabled = json.GetOrDefault<bool>("persistentProgressEnabled"),
              .SubscriptionEnabled = json.GetOrDefault<bool>("subscriptionEnabled"),
              .LegacyMarketingEnabled = json.GetOrDefault<bool>("legacyMarketingEnabled"),
          }};
}

}  // namespace

KitSettings& KitSettings::Current() {
  if (!current) current = Load();
  return *current;
}

}  // namespace TollikUtils
