// Builds racers, and the slots that hold them.
#pragma once

#include <string>

#include "race/character/racer_tuning.h"
#include "race/scenery/player_controller.h"

namespace zubo {

// The local player's slot is 0. It is drawn in front of the others, and has the indicator.
inline constexpr int LocalRacerSlot = 0;
inline constexpr std::string_view IndicatorName = "P1Indicator";

// A racer at the start, with its body, collider, skeleton, animator and rope but without a
// CharacterController. It is on the layer of `slot`, and inactive until the caller has added that.
Object& BuildRacer(std::string name, int slot, Object* parent);

// Builds a racer under `player`, and points the slot's references at its parts.
void FillRacerSlot(PlayerControllerBase& player, int slot);

// An inactive slot object with an active racer under it.
template <std::derived_from<PlayerControllerBase> Slot>
Slot& BuildRacerSlot(std::string name, int slot, Object* parent = nullptr) {
  auto& player = Object::CreateInactive(std::move(name), parent).Add<Slot>();
  FillRacerSlot(player, slot);
  return player;
}

// Gives the slot's racer a character component with TUNING, and links the two.
template <class Character>
Character& AttachCharacter(PlayerControllerBase& player, const RacerTuning& tuning = {}) {
  auto& character = player.Character->Add<Character>();
  character.SetTuning(tuning);
  character.PlayerController = player;
  player.CharacterController = character;
  return character;
}

}  // namespace zubo
