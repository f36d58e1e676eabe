/*
 * Turns outfits, sets and single items into attachments on a skeleton. Dressing ends in DressSlot,
 * which looks up the set's item for the slot, attaches it and, for a helmet, refits the hair and
 * ears. UndressSlot bypasses that and attaches directly.
 */
#include "race/character/racer_outfit.h"

#include "engine/animation/skeleton_player.h"
#include "race/race_context.h"

namespace zubo::RacerOutfit {
namespace {

using enum EquipmentId;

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

}  // namespace

void Dress(SkeletonPlayer& skeleton, const CharacterCustomization& customization) {
  Dress(skeleton, customization.ActiveEquipments);
}

// A slot that the outfit does not list keeps what it wore.
void Dress(SkeletonPlayer& skeleton, const Outfit& outfit) {
  for (const auto& [slot, setId] : outfit) DressSlot(skeleton, slot, setId);
}

void DressSlot(SkeletonPlayer& skeleton, EquipmentSlot slot, EquipmentSetId setId) {
  const EquipmentId id = EquipmentSetHelper::GetEquipmentId(setId, slot);
  Attach(skeleton.Skeleton(), slot, id);
  if (slot == EquipmentSlot::Helmet) FitHeadTo(skeleton.Skeleton(), id);
}

// The item supplies just its slot and set; DressSlot then attaches whatever that set holds for the
// slot.
void DressItem(SkeletonPlayer& skeleton, EquipmentId id) {
  const Equipment* item = RaceSession::Current().Config().Equipments.Find(id);
  if (item) DressSlot(skeleton, item->Slot, item->SetId);
}

// When two items share a slot, the later one stays on.
void DressItems(SkeletonPlayer& skeleton, const std::vector<EquipmentId>& ids) {
  for (const EquipmentId id : ids) DressItem(skeleton, id);
}

// Goes through DressSlot, so that the hair and ears are fitted again too.
void Undress(SkeletonPlayer& skeleton) {
  for (const EquipmentSlot slot : AllSlots) DressSlot(skeleton, slot, EquipmentSetId::None);
}

void UndressSlot(SkeletonPlayer& skeleton, EquipmentSlot slot) {
  Attach(skeleton.Skeleton(), slot, None);
}

}  // namespace zubo::RacerOutfit
