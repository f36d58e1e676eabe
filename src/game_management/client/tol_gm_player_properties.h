// Typed values that the service defines for each player, and that a game may read and set.
#pragma once

#include "game_management/kit_prelude.h"
#include "game_management/utils/json_value.h"

namespace TollikGM {

struct TolGmPlayerProperty {
  int PlayerPropertyId = 0;
  std::string PlayerPropertyKey;
  std::optional<std::string> PlayerPropertyValue;
  // "boolean", "int", "string" or "json".
  std::string PlayerPropertyDataType;
};

class TolGmPlayerProperties {
 public:
  using Value = std::variant<std::monostate, bool, int, std::string>;

  static constexpr std::string_view AvailablePlayerPropertiesKey = "availablePlayerProperties";
  static constexpr std::string_view CurrentPlayerPropertiesKey = "currentPlayerProperties";

  // An available property that the player does not have yet is added without a value.
  void CopyFrom(std::span<const TolGmPlayerProperty> available,
                std::span<const TolGmPlayerProperty> current);

  // False for an unknown key, or a value that is not of the property's data type.
  bool TrySetPlayerProperty(const std::string& key, const Value& value);

  // None when there is no value, or it cannot be read as a `T`. A record is read as JSON.
  template <class T>
  std::optional<T> TryGetPlayerProperty(const std::string& key) const {
    const auto found = CurrentPlayerProperties.find(key);
    if (found == CurrentPlayerProperties.end()) return std::nullopt;
    const std::optional<std::string>& text = found->second.PlayerPropertyValue;
    if (!text) return std::nullopt;
    constexpr bool IsPlain = std::is_arithmetic_v<T> || std::same_as<T, std::string>;
    return (IsPlain ? JsonValue(*text) : JsonValue::ParseObject(*text)).As<T>();
  }

  std::map<std::string, TolGmPlayerProperty> CurrentPlayerProperties;
};

}  // namespace TollikGM
