#include "game_management/reports/session_records.h"

namespace TollikGM {

ImpressionData ImpressionData::FromJson(const JsonValue& json) {
  return {.AdGroupType = json.GetOrDefault<std::string>("g"),
          .AdNetwork = json.GetOrDefault<std::string>("n"),
          .AdUnitFormat = json.GetOrDefault<std::string>("f"),
          .WatchCount = json.GetOrDefault<int>("c"),
          .AdRevenue = json.GetOrDefault<double>("r")};
}

JsonValue ImpressionData::ToJson() const {
  return JsonValue::Object({{"g", AdGroupType},
                            {"n", AdNetwork},
                            {"f", AdUnitFormat},
                            {"c", WatchCount},
                            {"r", AdRevenue}});
}

SentSessionData SentSessionData::FromJson(const JsonValue& json) {
  return {.Key = json.GetOrDefault<std::string>("k"),
          .Duration = json.GetOrDefault<int>("d"),
          .ImpressionData = json.GetOrDefault<std::string>("i")};
}

JsonValue SentSessionData::ToJson() const {
  return JsonValue::Object({{"k", Key}, {"d", Duration}, {"i", ImpressionData}});
}

}  // namespace TollikGM
