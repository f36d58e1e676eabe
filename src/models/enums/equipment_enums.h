// The slots of a character's outfit, the themed sets, and the identity of an item.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"

namespace zubo {

enum class EquipmentSlot : std::uint8_t {
  Helmet = 10,
  Glasses = 20,
  Necklace = 35,
  Belt = 40,
  Jacket = 50,
  Back = 60,
};

enum class EquipmentSetId : std::uint8_t {
  None = 0,
  Aztec = 1,
  Apache = 2,
  Astronaut = 3,
  Biker = 4,
  Comandante = 5,
  Cowboy = 6,
  Diver = 7,
  Fireman = 8,
  Gangster = 9,
  Gentleman = 10,
  Karate = 11,
  King = 12,
  Maid = 13,
  Mexican = 14,
  Corvane = 15,
  Nurse = 16,
  Octoberfest = 17,
  Pirates = 18,
  Samurai = 19,
  Santa = 20,
  Soldier = 21,
  Sparta = 22,
  Tennis = 23,
  Vikings = 24,
  Woodsman = 25,
  Grapla = 26,
  Zorro = 27,
  Velvo = 28,
  Pharaoh = 29,
  Angel = 30,
  Basketball = 31,
  Knight = 32,
  Police = 33,
  Chef = 34,
  Clock = 35,
  Frank = 36,
  General = 37,
  Illusionist = 38,
  Jason = 39,
  Pandomin = 40,
  Shogun = 41,
  Vigilante = 42,
  Wizard = 43,
  Wolf = 44,
  Worker = 45,
};

// An item is named after its set and its slot, and not every set fills every slot. The items are
// listed in one source file, so that a new one rebuilds that file alone; their names, their
// members and the test of a value go by that list.
enum class EquipmentId : std::int16_t { None = 0 };

// How a helmet sits on the character's head. No helmet shows the hair.
bool ShowsHair(EquipmentId helmet);
bool HidesEars(EquipmentId helmet);

}  // namespace zubo

namespace engine {

template <>
std::string NameOf(zubo::EquipmentId value);
template <>
std::optional<zubo::EquipmentId> ParseEnum(std::string_view name);
template <>
bool IsDefined(zubo::EquipmentId value);
template <>
const std::vector<zubo::EquipmentId>& ValuesOf();

}  // namespace engine
