// An item of the catalogue by its name, for tests that speak of particular items.
#pragma once

#include <stdexcept>
#include <string>

#include "models/enums/equipment_enums.h"

namespace zubo {

inline EquipmentId EquipmentNamed(std::string_view name) {
  const std::optional<EquipmentId> id = engine::ParseEnum<EquipmentId>(name);
  if (!id) throw std::invalid_argument("no item " + std::string(name));
  return *id;
}

}  // namespace zubo
