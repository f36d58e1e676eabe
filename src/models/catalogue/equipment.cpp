/*
 * Derives the table of equipment sets from the names of the enumerators and answers which item a
 * set has for a slot. The table is built on the first call of `EquipmentSets` and then shared by
 * all lookups.
 */
#include "models/catalogue/equipment.h"

#include <fmt/format.h>

#include "foundation/log/qen_log.h"
#include "models/wire/field_forms.h"

namespace zubo {

namespace {

const QenLog Log("EquipmentSetHelper", DebugLevels::Debug);

// An item's name is its set's followed by its slot's, so the enumerations are the whole table.
EquipmentSet BuildSet(EquipmentSetId setId) {
  EquipmentSet set{.SetId = setId};
  for (const EquipmentSlot slot : engine::ValuesOf<EquipmentSlot>()) {
    // Set, slot and item names must stay in step: if the joined name is not an `EquipmentId`, the
    // slot is simply left out of the set. Only the set `None` gets an entry regardless, so that
    // looking up its slots is no error.
    const auto item = engine::ParseEnum<EquipmentId>(fmt::format("{}{}", setId, slot));
    if (item || setId == EquipmentSetId::None) {
      set.Equipments.Add(slot, item.value_or(EquipmentId::None));
    }
  }
  return set;
}

}  // namespace

void Equipment::Fields(Wire& wire) { wire(Id, Slot, SetId, Price, LevelRequirement, IsAvailable); }

void EquipmentSet::Fields(Wire& wire) { wire(SetId, Counted<std::int32_t>(Equipments)); }

const OrderedMap<EquipmentSetId, EquipmentSet>& EquipmentSetHelper::EquipmentSets() {
  // A local static is initialized once, even with several threads, and the returned reference
  // stays valid for later calls.
  static const auto sets = [] {
    OrderedMap<EquipmentSetId, EquipmentSet> all;
    for (const EquipmentSetId setId : engine::ValuesOf<EquipmentSetId>()) {
      all.Add(setId, BuildSet(setId));
    }
    return all;
  }();
  return sets;
}

EquipmentId EquipmentSetHelper::GetEquipmentId(EquipmentSetId setId, EquipmentSlot slot) {
  const EquipmentSet* set = EquipmentSets().Find(setId);
  if (!set) {
    Log.Error(fmt::format("SetId: {} could NOT be found!", setId));
    return EquipmentId::None;
  }
  const EquipmentId* item = set->Equipments.Find(slot);
  if (!item) {
    Log.Error(fmt::format("SetId: {} could NOT have slot: {}", setId, slot));
    return EquipmentId::None;
  }
  return *item;
}

}  // namespace zubo
