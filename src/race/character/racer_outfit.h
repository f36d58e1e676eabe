// Dresses a racer's skeleton in the items of its outfit, and fits its head to the helmet.
#pragma once

#include <array>
#include <vector>

#include "foundation/prelude.h"
#include "models/account/player_profile.h"
#include "models/catalogue/equipment.h"

namespace engine {
class SkeletonPlayer;
}

namespace zubo::RacerOutfit {

using Outfit = OrderedMap<EquipmentSlot, EquipmentSetId>;

inline constexpr std::array AllSlots{EquipmentSlot::Helmet, EquipmentSlot::Glasses,
                                     EquipmentSlot::Back,   EquipmentSlot::Necklace,
                                     EquipmentSlot::Jacket, EquipmentSlot::Belt};

void Dress(SkeletonPlayer& skeleton, const CharacterCustomization& customization);
void Dress(SkeletonPlayer& skeleton, const Outfit& outfit);
void DressSlot(SkeletonPlayer& skeleton, EquipmentSlot slot, EquipmentSetId setId);
// An item that the catalogue lacks is skipped.
void DressItem(SkeletonPlayer& skeleton, EquipmentId id);
void DressItems(SkeletonPlayer& skeleton, const std::vector<EquipmentId>& ids);
void Undress(SkeletonPlayer& skeleton);
// Leaves the hair and the ears as they are.
void UndressSlot(SkeletonPlayer& skeleton, EquipmentSlot slot);

}  // namespace zubo::RacerOutfit
