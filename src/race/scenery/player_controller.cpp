/*
 * Holds the profile of a racer, dresses the skeleton from it, and switches the slot and its
 * character on and off together.
 */
#include "race/scenery/player_controller.h"

#include "engine/animation/skeleton_animation.h"
#include "race/character/character_controller.h"
#include "race/character/input_controller.h"
#include "race/character/racer_outfit.h"

namespace zubo {

void PlayerControllerBase::Initialize(const zubo::PlayerProfile& playerProfile) {
  // Stored first, because EquipEquipments reads the stored copy and does nothing without one.
  // SkeletonAnimator must be set by now.
  PlayerProfile = playerProfile;
  EquipEquipments();
}

void PlayerControllerBase::EquipEquipments() {
  if (!PlayerProfile) return;
  RacerOutfit::Dress(*SkeletonAnimator, PlayerProfile->CharacterCustomization);
}

void PlayerControllerBase::EnablePlayer() { SetPlayerActive(true); }

void PlayerControllerBase::DisablePlayer() { SetPlayerActive(false); }

void PlayerControllerBase::SetPlayerActive(bool isActive) {
  Host().SetActive(isActive);
  if (CharacterController) CharacterController->OwnerObject().SetActive(isActive);
}

void PlayerController::OnAttach() {
  InputController = Host().Add<zubo::InputController>();
  // The link goes both ways, so the input side can reach its slot.
  InputController->PlayerController = this;
}

}  // namespace zubo
