// The records of the session reports. Their JSON keys are single letters, to keep the reports
// short.
#pragma once

#include "game_management/kit_prelude.h"
#include "game_management/utils/json_value.h"

namespace TollikGM {

// The advertisements shown of one network and format.
struct ImpressionData {
  static ImpressionData FromJson(const JsonValue& json);
  JsonValue ToJson() const;

  std::string Key() const { return AdNetwork + "_" + AdUnitFormat; }

  std::string AdGroupType{};
  std::string AdNetwork{};
  std::string AdUnitFormat{};
  int WatchCount = 0;
  double AdRevenue = 0;
};

// A stretch of play that the service has yet to take.
struct SentSessionData {
  static SentSessionData FromJson(const JsonValue& json);
  JsonValue ToJson() const;

  std::string Key;
  // In seconds.
  int Duration = 0;
  // The text of a container of `ImpressionData`.
  std::string ImpressionData;
};

// Either kind of record is stored and sent in a container: an object with the one list.
namespace RecordContainer {

inline constexpr std::string_view Empty = "{}";
inline constexpr auto ListKey = "impressionDataList";

template <class Record>
std::vector<Record> Parse(std::string_view text) {
  return JsonValue::ParseObject(text).Find(ListKey).value_or(JsonValue()).ItemsAs<Record>();
}

template <class Record>
std::string Serialize(const std::vector<Record>& records) {
  if (records.empty()) return std::string(Empty);
  return JsonValue::Object({{ListKey, JsonValue::ListOf(records)}}).Serialize();
}

}  // namespace RecordContainer
}  // namespace TollikGM
