/*
 * Passes the dressing of skeletons on to `RacerOutfit`, and answers what the player owns and wears
 * from the profile, account and catalogue that `Client` holds. The queries change nothing, and an
 * equip request goes to the server without touching the local profile here. Ownership is kept by
 * item id but the worn outfit by set id, so a status check goes through the catalogue to get from
 * one to the other.
 */
#include "progression/equipment_controller.h"

#include "engine/animation/skeleton_player.h"
#include "race/character/racer_outfit.h"
#include "server_client/client.h"
#include "server_client/game_client.h"

namespace zubo {
namespace {

using enum EquipmentId;

bool IsAmong(const auto& items, EquipmentId id) {
  return std::ranges::find(items, id) != items.end();
}

// Null when the catalogue lacks the id; the callers below check for it.
const Equipment* FindItem(EquipmentId id) { return Client::GameConfig.Equipments.Find(id); }

}  // namespace

void EquipmentController::EquipEquipments(SkeletonPlayer& skeleton,
                                          const CharacterCustomization& customization) {
  RacerOutfit::Dress(skeleton, customization);
}

void EquipmentController::EquipEquipments(SkeletonPlayer& skeleton, const Outfit& outfit) {
  RacerOutfit::Dress(skeleton, outfit);
}

void EquipmentController::EquipEquipment(SkeletonPlayer& skeleton, EquipmentSlot slot,
                                         EquipmentSetId setId) {
  RacerOutfit::DressSlot(skeleton, slot, setId);
}

void EquipmentController::EquipEquipmentById(SkeletonPlayer& skeleton, EquipmentId id) {
  RacerOutfit::DressItem(skeleton, id);
}

void EquipmentController::EquipEquipmentsById(SkeletonPlayer& skeleton,
                                              const std::vector<EquipmentId>& ids) {
  RacerOutfit::DressItems(skeleton, ids);
}

void EquipmentController::UnequipEquipments(SkeletonPlayer& skeleton) {
  RacerOutfit::Undress(skeleton);
}

void EquipmentController::UnequipSlot(SkeletonPlayer& skeleton, EquipmentSlot slot) {
  RacerOutfit::UndressSlot(skeleton, slot);
}

void EquipmentController::UnequipAllEquipmentsOfCurrentUser() {
  // One request for each slot, with `None` as the item to wear.
  for (const EquipmentSlot slot : RacerOutfit::AllSlots) Client::Game()->EquipEquipment(slot, None);
}

// The first match wins: worn, then owned, then unavailable. An owned item that is no longer
// available is therefore still `Bought`. `None` is `Equipped` in an empty slot and `Bought` in a
// filled one, so taking an item off never has to be paid for.
EquipmentItemStatus EquipmentController::EquipmentStatus(EquipmentSlot slot, EquipmentId id) const {
  const Equipment* item = FindItem(id);
  const bool isEquipped = id == None ? IsItemEquipped(slot, EquipmentSetId::None)
                                     : item && IsItemEquipped(slot, item->SetId);
  if (isEquipped) return EquipmentItemStatus::Equipped;
  if (IsItemBought(id)) return EquipmentItemStatus::Bought;
  return IsItemUnavailable(id) ? EquipmentItemStatus::Unavailable : EquipmentItemStatus::NotBought;
}

bool EquipmentController::IsItemEquipped(EquipmentSlot slot, EquipmentSetId setId) const {
  const Outfit& worn = Client::PlayerProfile.CharacterCustomization.ActiveEquipments;
  // A slot missing from the outfit counts as empty, the same as one that holds `None`.
  return worn.ValueOr(slot, EquipmentSetId::None) == setId;
}

bool EquipmentController::IsItemBought(EquipmentId id) const {
  return id == None || IsAmong(Client::AccountInfo.Equipments, id);
}

bool EquipmentController::IsItemUnavailable(EquipmentId id) const {
  const Equipment* item = FindItem(id);
  // An id that the catalogue lacks is unavailable too.
  return !item || !item->IsAvailable;
}

bool EquipmentController::IsMoneySufficent(EquipmentId id) const {
  const Equipment* item = FindItem(id);
  // An unknown item has no price to compare, so it gets the same refusal as a lack of funds.
  if (item && Client::AccountInfo.Resource.IsEnoughFor(item->Price)) return true;
  _log.Info("Insufficent funds");
  return false;
}

OrderedMap<EquipmentId, Equipment> EquipmentController::FilterItemsBySlot(
    EquipmentSlot slot) const {
  // Works on a copy, since `RemoveIf` would otherwise strip the shared catalogue of its other
  // slots.
  OrderedMap<EquipmentId, Equipment> items = Client::GameConfig.Equipments;
  items.RemoveIf([slot](const Equipment& item) { return item.Slot != slot; });
  return items;
}

void EquipmentController::FireEquipmentSlotChangedEvent(EquipmentSlot slot) {
  if (EquipmentSlotChangedAction.SubscriberCount() == 0) return;
  // Set before the event, so that a listener reading `SelectedSlot` finds the new slot. With no
  // listeners the old selection stays.
  SelectedSlot = slot;
  EquipmentSlotChangedAction.Raise(slot);
}

}  // namespace zubo
