#include "progression/equipment_controller.h"

#include "engine/animation/skeleton_player.h"
#include "server_client/client.h"
#include "server_client/game_client.h"

namespace zubo {
namespace {

using enum EquipmentId;

constexpr std::array AllSlots{EquipmentSlot::Helmet,   EquipmentSlot::Glasses, EquipmentSlot::Back,
                              EquipmentSlot::Necklace, EquipmentSlot::Jacket,  EquipmentSlot::Belt};

bool IsAmong(const auto& items, EquipmentId id) {
  return std::ranges::find(items, id) != items.end();
}

void Attach(Skeleton& skeleton, EquipmentSlot slot, EquipmentId id) {
  skeleton.SetAttachment(NameOf(slot), fmt::format("{}/{}", slot, id));
}

void ShowHeadSlot(Skeleton& skeleton, std::string_view slot, bool isShown) {
  isShown ? skeleton.SetAttachment(slot, slot) : skeleton.ClearAttachment(slot);
}

void FitHeadTo(Skeleton& skeleton, EquipmentId helmet) {
  const bool showsEars = !HidesEars(helmet);
  ShowHeadSlot(skeleton, "zuboHair", ShowsHair(helmet));
  ShowHeadSlot(skeleton, "zuboEair_2", showsEars);
  ShowHeadSlot(skeleton, "zuboEair_1", showsEars);
}

const Equipment* FindItem(EquipmentId id) { return Client::GameConfig.Equipments.Find(id); }

}  // namespace

void EquipmentController::EquipEquipments(SkeletonPlayer& skeleton,
                                          const CharacterCustomization& customization) {
  EquipEquipments(skeleton, customization.ActiveEquipments);
}

void EquipmentController::EquipEquipments(SkeletonPlayer& skeleton, const Outfit& outfit) {
  for (const auto& [slot, setId] : outfit) EquipEquipment(skeleton, slot, setId);
}

void EquipmentController::EquipEquipment(SkeletonPlayer& skeleton, EquipmentSlot slot,
                                         EquipmentSetId setId) {
  const EquipmentId id = EquipmentSetHelper::GetEquipmentId(setId, slot);
  Attach(skeleton.Skeleton(), slot, id);
  if (slot == EquipmentSlot::Helmet) FitHeadTo(skeleton.Skeleton(), id);
}

void EquipmentController::EquipEquipmentById(SkeletonPlayer& skeleton, EquipmentId id) {
  if (const Equipment* item = FindItem(id)) EquipEquipment(skeleton, item->Slot, item->SetId);
}

void EquipmentController::EquipEquipmentsById(SkeletonPlayer& skeleton,
                                              const std::vector<EquipmentId>& ids) {
  for (const EquipmentId id : ids) EquipEquipmentById(skeleton, id);
}

void EquipmentController::UnequipEquipments(SkeletonPlayer& skeleton) {
  for (const EquipmentSlot slot : AllSlots) EquipEquipment(skeleton, slot, EquipmentSetId::None);
}

void EquipmentController::UnequipSlot(SkeletonPlayer& skeleton, EquipmentSlot slot) {
  Attach(skeleton.Skeleton(), slot, None);
}

void EquipmentController::UnequipAllEquipmentsOfCurrentUser() {
  for (const EquipmentSlot slot : AllSlots) Client::Game()->EquipEquipment(slot, None);
}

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
  return worn.ValueOr(slot, EquipmentSetId::None) == setId;
}

bool EquipmentController::IsItemBought(EquipmentId id) const {
  return id == None || IsAmong(Client::AccountInfo.Equipments, id);
}

bool EquipmentController::IsItemUnavailable(EquipmentId id) const {
  const Equipment* item = FindItem(id);
  return !item || !item->IsAvailable;
}

bool EquipmentController::IsMoneySufficent(EquipmentId id) const {
  const Equipment* item = FindItem(id);
  if (item && Client::AccountInfo.Resource.IsEnoughFor(item->Price)) return true;
  _log.Info("Insufficent funds");
  return false;
}

OrderedMap<EquipmentId, Equipment> EquipmentController::FilterItemsBySlot(
    EquipmentSlot slot) const {
  OrderedMap<EquipmentId, Equipment> items = Client::GameConfig.Equipments;
  items.RemoveIf([slot](const Equipment& item) { return item.Slot != slot; });
  return items;
}

void EquipmentController::FireEquipmentSlotChangedEvent(EquipmentSlot slot) {
  if (EquipmentSlotChangedAction.SubscriberCount() == 0) return;
  SelectedSlot = slot;
  EquipmentSlotChangedAction.Raise(slot);
}

}  // namespace zubo
