// An item that a character can wear, and the sets that items belong to.
#pragma once

#include "models/common/record.h"
#include "models/economy/currency.h"
#include "models/enums/equipment_enums.h"

namespace zubo {

struct Equipment {
  EquipmentId Id{};
  EquipmentSlot Slot{};
  EquipmentSetId SetId{};
  // A price with the VIP mark waives the level requirement.
  Currency Price;
  std::uint8_t LevelRequirement = 0;
  // False when it can no longer be bought.
  bool IsAvailable = false;

  void Fields(Wire& wire);
};

struct EquipmentSet {
  EquipmentSetId SetId{};
  OrderedMap<EquipmentSlot, EquipmentId> Equipments;

  void Fields(Wire& wire);
};

namespace EquipmentSetHelper {

// Every set with the slots that it fills. The set `None` fills all of them with the item `None`.
const OrderedMap<EquipmentSetId, EquipmentSet>& EquipmentSets();

// `None`, and a line in the log, for an unknown set or a slot that the set leaves bare.
EquipmentId GetEquipmentId(EquipmentSetId setId, EquipmentSlot slot);

}  // namespace EquipmentSetHelper

}  // namespace zubo
