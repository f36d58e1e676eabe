// Dresses the character's skeletons, and says what the player owns and wears.
#pragma once

#include "foundation/prelude.h"
#include "models/account/player_profile.h"
#include "models/catalogue/equipment.h"

namespace engine {
class SkeletonPlayer;
}

namespace zubo {

enum class EquipmentItemStatus : uint8_t { NotBought, Bought, Equipped, Unavailable };

class EquipmentController : public Component {
 public:
  using Outfit = OrderedMap<EquipmentSlot, EquipmentSetId>;

  static inline Event<EquipmentSlot> EquipmentSlotChangedAction;

  static void EquipEquipments(SkeletonPlayer& skeleton,
                              const CharacterCustomization& customization);
  static void EquipEquipments(SkeletonPlayer& skeleton, const Outfit& outfit);
  static void EquipEquipment(SkeletonPlayer& skeleton, EquipmentSlot slot, EquipmentSetId setId);
  // An item that the catalogue lacks is skipped.
  static void EquipEquipmentById(SkeletonPlayer& skeleton, EquipmentId id);
  static void EquipEquipmentsById(SkeletonPlayer& skeleton, const std::vector<EquipmentId>& ids);
  static void UnequipEquipments(SkeletonPlayer& skeleton);
  // Leaves the hair and the ears as they are.
  static void UnequipSlot(SkeletonPlayer& skeleton, EquipmentSlot slot);
  // Asks the server to empty every slot.
  static void UnequipAllEquipmentsOfCurrentUser();

  EquipmentItemStatus EquipmentStatus(EquipmentSlot slot, EquipmentId id) const;
  bool IsItemEquipped(EquipmentSlot slot, EquipmentSetId setId) const;
  bool IsItemBought(EquipmentId id) const;
  bool IsItemUnavailable(EquipmentId id) const;
  bool IsMoneySufficent(EquipmentId id) const;
  // In the catalogue's order.
  OrderedMap<EquipmentId, Equipment> FilterItemsBySlot(EquipmentSlot slot) const;
  // Does nothing while nobody listens.
  void FireEquipmentSlotChangedEvent(EquipmentSlot slot);

  // The items panel's views raise these for each other; the second with the selected cell.
  Event<> EquipmentChangedAction;
  Event<Component&> EquipmentSelectedAction;
  EquipmentSlot SelectedSlot = EquipmentSlot::Helmet;

 private:
  const QenLog _log{"EquipmentController", DebugLevels::Debug};
};

}  // namespace zubo
