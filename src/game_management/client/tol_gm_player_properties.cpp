#include "game_management/client/tol_gm_player_properties.h"

#include "game_management/client/tol_gm.h"

namespace TollikGM {
namespace {

const TolLog logger("TolGmPlayerProperties", DebugLevels::Debug);

std::optional<std::string> TextOf(const TolGmPlayerProperties::Value& value,
                                  const std::string& dataType) {
  if (const bool* flag = std::get_if<bool>(&value)) {
    if (dataType == "boolean") return BoolText(*flag);
    logger.Error("Property is not a valid boolean.");
  } else if (const int* number = std::get_if<int>(&value)) {
    if (dataType == "int") return std::to_string(*number);
    logger.Error("Property is not a valid integer.");
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    if (dataType == "string" || dataType == "json") return *text;
    logger.Error("Property is not a valid string.");
  } else {
    logger.Error("Property is not a valid type.");
  }
  return std::nullopt;
}

}  // namespace

void TolGmPlayerProperties::CopyFrom(std::span<const TolGmPlayerProperty> available,
                                     std::span<const TolGmPlayerProperty> current) {
  CurrentPlayerProperties.clear();
  for (const TolGmPlayerProperty& property : current) {
    CurrentPlayerProperties[property.PlayerPropertyKey] = property;
  }
  for (TolGmPlayerProperty property : available) {
    property.PlayerPropertyValue.reset();
    CurrentPlayerProperties.try_emplace(property.PlayerPropertyKey, property);
  }
}

bool TolGmPlayerProperties::TrySetPlayerProperty(const std::string& key, const Value& value) {
  const auto found = CurrentPlayerProperties.find(key);
  if (found == CurrentPlayerProperties.end()) {
    logger.Error("User property with key " + key + " does not exist in CurrentPlayerProperties.");
    return false;
  }
  TolGmPlayerProperty& property = found->second;
  const auto text = TextOf(value, property.PlayerPropertyDataType);
  if (!text) return false;
  property.PlayerPropertyValue = text;
  TolGm::SendPlayerProperty(property.PlayerPropertyId, *text);
  return true;
}

}  // namespace TollikGM
