// A map in insertion order that is stored as two parallel arrays, "m_keys" and "m_values".
#pragma once

#include <tsl/ordered_map.h>

#include "game_management/utils/json_value.h"

namespace TollikUtils {

template <class TKey, class TValue>
class SerializableDictionary : public tsl::ordered_map<TKey, TValue> {
 public:
  std::vector<TValue> Values() const {
    std::vector<TValue> values;
    for (const auto& [key, value] : *this) values.push_back(value);
    return values;
  }

  template <class Change>
  void ChangeEach(Change change) {
    for (auto entry = this->begin(); entry != this->end(); ++entry) {
      std::invoke(change, entry.value());
    }
  }

  std::string Serialize() const {
    std::vector<JsonValue> keys;
    for (const auto& [key, value] : *this) keys.emplace_back(key);
    return JsonValue::Object(
               {{"m_keys", JsonValue::List(keys)}, {"m_values", JsonValue::ListOf(Values())}})
        .Serialize();
  }

  // Leaves the map as it is unless the text has both arrays, of one length. Of two equal keys the
  // later one wins.
  void Deserialize(std::string_view text) {
    const JsonValue json = JsonValue::ParseObject(text);
    const auto keyList = json.Find("m_keys");
    const auto valueList = json.Find("m_values");
    if (!keyList || !valueList) return;
    const std::vector<TKey> keys = keyList->template ItemsAs<TKey>();
    const std::vector<TValue> values = valueList->template ItemsAs<TValue>();
    if (keys.size() != values.size()) return;
    this->clear();
    for (size_t i = 0; i < keys.size(); ++i) this->insert_or_assign(keys[i], values[i]);
  }
};

}  // namespace TollikUtils
