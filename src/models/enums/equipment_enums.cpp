/*
 * Keeps the table of equipment items and answers from it what an EquipmentId is called, whether it
 * exists, which ids there are and how a helmet sits on the head. The set and slot of each row are
 * joined into a name on first use, giving a second list in the table's order, so both lists can be
 * searched by halving. The helmet tests read the table itself, while the engine templates
 * specialised at the end go through the named list. None has no row in either list, so the
 * functions that must accept it test for it by name.
 */
#include "models/enums/equipment_enums.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace zubo {
namespace {

using Set = EquipmentSetId;
using Slot = EquipmentSlot;

// How a helmet sits on the head.
namespace Look {
// Each look is a bit of its own, so a helmet can have both: the astronaut's holds 1 | 2 = 3. A
// further look would take 4. The namespace keeps these constants apart from the functions
// ShowsHair and HidesEars.
constexpr std::uint8_t ShowsHair = 1;
constexpr std::uint8_t HidesEars = 2;
}  // namespace Look

// One row of the table. The id is written out because it can't be worked out from the other two
// fields: Zorro is set 27 but its items start at 291, and glasses end in 2 for some sets and in 3
// for others.
struct Item {
  std::int16_t Id;
  // The types are spelled in full here because the members take the names Set and Slot, which
  // would clash with the aliases inside the struct.
  EquipmentSetId Set;
  EquipmentSlot Slot;
  // Bits from Look. Rows that leave it out get zero, which means that the hair is hidden and the
  // ears are not.
  std::uint8_t Looks = 0;
};

// In ascending order of id. An item's name is its set's followed by its slot's.
constexpr Item Items[] = {
    {11, Set::Aztec, Slot::Helmet, Look::HidesEars},
    {12, Set::Aztec, Slot::Glasses},
    {14, Set::Aztec, Slot::Belt},
    {15, Set::Aztec, Slot::Jacket},
    {16, Set::Aztec, Slot::Back},
    {18, Set::Aztec, Slot::Necklace},
    {21, Set::Apache, Slot::Helmet},
    {22, Set::Apache, Slot::Glasses},
    {24, Set::Apache, Slot::Belt},
    {25, Set::Apache, Slot::Jacket},
    {26, Set::Apache, Slot::Back},
    {28, Set::Apache, Slot::Necklace},
    {31, Set::Astronaut, Slot::Helmet, Look::ShowsHair | Look::HidesEars},
    {34, Set::Astronaut, Slot::Belt},
    {35, Set::Astronaut, Slot::Jacket},
    {36, Set::Astronaut, Slot::Back},
    {41, Set::Biker, Slot::Helmet},
    {42, Set::Biker, Slot::Glasses},
    {44, Set::Biker, Slot::Belt},
    {45, Set::Biker, Slot::Jacket},
    {46, Set::Biker, Slot::Back},
    {48, Set::Biker, Slot::Necklace},
    {51, Set::Comandante, Slot::Helmet},
    {54, Set::Comandante, Slot::Belt},
    {55, Set::Comandante, Slot::Jacket},
    {56, Set::Comandante, Slot::Back},
    {58, Set::Comandante, Slot::Necklace},
    {61, Set::Cowboy, Slot::Helmet},
    {62, Set::Cowboy, Slot::Glasses},
    {64, Set::Cowboy, Slot::Belt},
    {65, Set::Cowboy, Slot::Jacket},
    {66, Set::Cowboy, Slot::Back},
    {68, Set::Cowboy, Slot::Necklace},
    {72, Set::Diver, Slot::Glasses},
    {74, Set::Diver, Slot::Belt},
    {75, Set::Diver, Slot::Jacket},
    {76, Set::Diver, Slot::Back},
    {78, Set::Diver, Slot::Necklace},
    {81, Set::Fireman, Slot::Helmet, Look::HidesEars},
    {83, Set::Fireman, Slot::Glasses},
    {84, Set::Fireman, Slot::Belt},
    {85, Set::Fireman, Slot::Jacket},
    {88, Set::Fireman, Slot::Necklace},
    {91, Set::Gangster, Slot::Helmet},
    {94, Set::Gangster, Slot::Belt},
    {95, Set::Gangster, Slot::Jacket},
    {96, Set::Gangster, Slot::Back},
    {98, Set::Gangster, Slot::Necklace},
    {101, Set::Gentleman, Slot::Helmet, Look::ShowsHair},
    {102, Set::Gentleman, Slot::Glasses},
    {104, Set::Gentleman, Slot::Belt},
    {105, Set::Gentleman, Slot::Jacket},
    {106, Set::Gentleman, Slot::Back},
    {108, Set::Gentleman, Slot::Necklace},
    {111, Set::Karate, Slot::Helmet},
    {114, Set::Karate, Slot::Belt},
    {115, Set::Karate, Slot::Jacket},
    {116, Set::Karate, Slot::Back},
    {118, Set::Karate, Slot::Necklace},
    {121, Set::King, Slot::Helmet},
    {124, Set::King, Slot::Belt},
    {125, Set::King, Slot::Jacket},
    {126, Set::King, Slot::Back},
    {128, Set::King, Slot::Necklace},
    {131, Set::Maid, Slot::Helmet, Look::HidesEars},
    {134, Set::Maid, Slot::Belt},
    {135, Set::Maid, Slot::Jacket},
    {136, Set::Maid, Slot::Back},
    {138, Set::Maid, Slot::Necklace},
    {141, Set::Mexican, Slot::Helmet, Look::HidesEars},
    {144, Set::Mexican, Slot::Belt},
    {145, Set::Mexican, Slot::Jacket},
    {146, Set::Mexican, Slot::Back},
    {148, Set::Mexican, Slot::Necklace},
    {151, Set::Corvane, Slot::Helmet},
    {152, Set::Corvane, Slot::Glasses},
    {154, Set::Corvane, Slot::Belt},
    {155, Set::Corvane, Slot::Jacket},
    {156, Set::Corvane, Slot::Back},
    {158, Set::Corvane, Slot::Necklace},
    {161, Set::Nurse, Slot::Helmet, Look::HidesEars},
    {164, Set::Nurse, Slot::Belt},
    {165, Set::Nurse, Slot::Jacket},
    {166, Set::Nurse, Slot::Back},
    {168, Set::Nurse, Slot::Necklace},
    {171, Set::Octoberfest, Slot::Helmet},
    {173, Set::Octoberfest, Slot::Glasses},
    {174, Set::Octoberfest, Slot::Belt},
    {175, Set::Octoberfest, Slot::Jacket},
    {176, Set::Octoberfest, Slot::Back},
    {178, Set::Octoberfest, Slot::Necklace},
    {181, Set::Pirates, Slot::Helmet},
    {183, Set::Pirates, Slot::Glasses},
    {184, Set::Pirates, Slot::Belt},
    {185, Set::Pirates, Slot::Jacket},
    {186, Set::Pirates, Slot::Back},
    {188, Set::Pirates, Slot::Necklace},
    {191, Set::Samurai, Slot::Helmet, Look::HidesEars},
    {194, Set::Samurai, Slot::Belt},
    {195, Set::Samurai, Slot::Jacket},
    {196, Set::Samurai, Slot::Back},
    {198, Set::Samurai, Slot::Necklace},
    {201, Set::Santa, Slot::Helmet},
    {204, Set::Santa, Slot::Belt},
    {205, Set::Santa, Slot::Jacket},
    {206, Set::Santa, Slot::Back},
    {208, Set::Santa, Slot::Necklace},
    {211, Set::Soldier, Slot::Helmet, Look::HidesEars},
    {214, Set::Soldier, Slot::Belt},
    {215, Set::Soldier, Slot::Jacket},
    {216, Set::Soldier, Slot::Back},
    {218, Set::Soldier, Slot::Necklace},
    {221, Set::Sparta, Slot::Helmet, Look::HidesEars},
    {224, Set::Sparta, Slot::Belt},
    {225, Set::Sparta, Slot::Jacket},
    {226, Set::Sparta, Slot::Back},
    {228, Set::Sparta, Slot::Necklace},
    {231, Set::Tennis, Slot::Helmet, Look::ShowsHair},
    {232, Set::Tennis, Slot::Glasses},
    {234, Set::Tennis, Slot::Belt},
    {235, Set::Tennis, Slot::Jacket},
    {236, Set::Tennis, Slot::Back},
    {238, Set::Tennis, Slot::Necklace},
    {241, Set::Vikings, Slot::Helmet},
    {245, Set::Vikings, Slot::Jacket},
    {246, Set::Vikings, Slot::Back},
    {248, Set::Vikings, Slot::Necklace},
    {251, Set::Woodsman, Slot::Helmet, Look::HidesEars},
    {252, Set::Woodsman, Slot::Glasses},
    {254, Set::Woodsman, Slot::Belt},
    {255, Set::Woodsman, Slot::Jacket},
    {256, Set::Woodsman, Slot::Back},
    {273, Set::Grapla, Slot::Glasses},
    {274, Set::Grapla, Slot::Belt},
    {275, Set::Grapla, Slot::Jacket},
    {278, Set::Grapla, Slot::Necklace},
    {291, Set::Zorro, Slot::Helmet},
    {293, Set::Zorro, Slot::Glasses},
    {294, Set::Zorro, Slot::Belt},
    {295, Set::Zorro, Slot::Jacket},
    {296, Set::Zorro, Slot::Back},
    {298, Set::Zorro, Slot::Necklace},
    {301, Set::Velvo, Slot::Helmet},
    {302, Set::Velvo, Slot::Glasses},
    {304, Set::Velvo, Slot::Belt},
    {305, Set::Velvo, Slot::Jacket},
    {306, Set::Velvo, Slot::Back},
    {308, Set::Velvo, Slot::Necklace},
    {311, Set::Pharaoh, Slot::Helmet, Look::HidesEars},
    {314, Set::Pharaoh, Slot::Belt},
    {316, Set::Pharaoh, Slot::Back},
    {321, Set::Angel, Slot::Helmet, Look::ShowsHair},
    {324, Set::Angel, Slot::Belt},
    {325, Set::Angel, Slot::Jacket},
    {326, Set::Angel, Slot::Back},
    {328, Set::Angel, Slot::Necklace},
    {331, Set::Basketball, Slot::Helmet, Look::ShowsHair},
    {332, Set::Basketball, Slot::Glasses},
    {334, Set::Basketball, Slot::Belt},
    {335, Set::Basketball, Slot::Jacket},
    {336, Set::Basketball, Slot::Back},
    {338, Set::Basketball, Slot::Necklace},
    {341, Set::Knight, Slot::Helmet, Look::HidesEars},
    {342, Set::Knight, Slot::Glasses},
    {344, Set::Knight, Slot::Belt},
    {345, Set::Knight, Slot::Jacket},
    {346, Set::Knight, Slot::Back},
    {348, Set::Knight, Slot::Necklace},
    {351, Set::Police, Slot::Helmet},
    {352, Set::Police, Slot::Glasses},
    {354, Set::Police, Slot::Belt},
    {355, Set::Police, Slot::Jacket},
    {356, Set::Police, Slot::Back},
    {358, Set::Police, Slot::Necklace},
    {361, Set::Chef, Slot::Helmet},
    {362, Set::Chef, Slot::Glasses},
    {364, Set::Chef, Slot::Belt},
    {365, Set::Chef, Slot::Jacket},
    {366, Set::Chef, Slot::Back},
    {368, Set::Chef, Slot::Necklace},
    {371, Set::Clock, Slot::Helmet},
    {372, Set::Clock, Slot::Glasses},
    {374, Set::Clock, Slot::Belt},
    {375, Set::Clock, Slot::Jacket},
    {376, Set::Clock, Slot::Back},
    {378, Set::Clock, Slot::Necklace},
    {381, Set::Frank, Slot::Helmet},
    {384, Set::Frank, Slot::Belt},
    {385, Set::Frank, Slot::Jacket},
    {386, Set::Frank, Slot::Back},
    {388, Set::Frank, Slot::Necklace},
    {391, Set::General, Slot::Helmet},
    {394, Set::General, Slot::Belt},
    {395, Set::General, Slot::Jacket},
    {396, Set::General, Slot::Back},
    {398, Set::General, Slot::Necklace},
    {401, Set::Illusionist, Slot::Helmet},
    {402, Set::Illusionist, Slot::Glasses},
    {404, Set::Illusionist, Slot::Belt},
    {405, Set::Illusionist, Slot::Jacket},
    {406, Set::Illusionist, Slot::Back},
    {408, Set::Illusionist, Slot::Necklace},
    {412, Set::Jason, Slot::Glasses},
    {414, Set::Jason, Slot::Belt},
    {415, Set::Jason, Slot::Jacket},
    {416, Set::Jason, Slot::Back},
    {418, Set::Jason, Slot::Necklace},
    {421, Set::Pandomin, Slot::Helmet},
    {422, Set::Pandomin, Slot::Glasses},
    {424, Set::Pandomin, Slot::Belt},
    {425, Set::Pandomin, Slot::Jacket},
    {426, Set::Pandomin, Slot::Back},
    {428, Set::Pandomin, Slot::Necklace},
    {431, Set::Shogun, Slot::Helmet, Look::HidesEars},
    {434, Set::Shogun, Slot::Belt},
    {435, Set::Shogun, Slot::Jacket},
    {436, Set::Shogun, Slot::Back},
    {438, Set::Shogun, Slot::Necklace},
    {441, Set::Vigilante, Slot::Helmet},
    {442, Set::Vigilante, Slot::Glasses},
    {444, Set::Vigilante, Slot::Belt},
    {445, Set::Vigilante, Slot::Jacket},
    {446, Set::Vigilante, Slot::Back},
    {448, Set::Vigilante, Slot::Necklace},
    {451, Set::Wizard, Slot::Helmet, Look::HidesEars},
    {454, Set::Wizard, Slot::Belt},
    {455, Set::Wizard, Slot::Jacket},
    {456, Set::Wizard, Slot::Back},
    {458, Set::Wizard, Slot::Necklace},
    {461, Set::Wolf, Slot::Helmet},
    {464, Set::Wolf, Slot::Belt},
    {465, Set::Wolf, Slot::Jacket},
    {466, Set::Wolf, Slot::Back},
    {468, Set::Wolf, Slot::Necklace},
    {471, Set::Worker, Slot::Helmet},
    {472, Set::Worker, Slot::Glasses},
    {474, Set::Worker, Slot::Belt},
    {475, Set::Worker, Slot::Jacket},
    {476, Set::Worker, Slot::Back},
    {478, Set::Worker, Slot::Necklace},
};

// Both lookups below halve the list and would miss items in an unsorted one, so a row put in the
// wrong place stops the build. Only the order is checked: an id listed twice would pass, and a
// lookup would give the first of the two.
static_assert(std::ranges::is_sorted(Items, {}, &Item::Id));

// An item's id with its finished name. The name is a string made at run time, so it can't be part
// of the constexpr table.
struct Named {
  EquipmentId Id;
  std::string Name;
};

// Builds the list on the first call and hands out the same one from then on. As a local static it
// is initialised once even if several threads arrive together, and it is ready for callers that
// run during static initialisation. Nothing changes it afterwards, so pointers into it stay valid
// while the program runs.
const std::vector<Named>& Names() {
  static const std::vector<Named> names = [] {
    std::vector<Named> all;
    for (const Item& item : Items) {
      // The rows are taken in table order, which leaves this list sorted by id as Find needs. Row
      // 11, of the set Aztec and the slot Helmet, becomes AztecHelmet.
      all.push_back({EquipmentId{item.Id}, fmt::format("{}{}", item.Set, item.Slot)});
    }
    return all;
  }();
  return names;
}

// Gives the named entry of an id, or null if no item has it, which includes None.
const Named* Find(EquipmentId id) {
  const std::vector<Named>& names = Names();
  const auto found = std::ranges::lower_bound(names, id, {}, &Named::Id);
  // The search stops at the first id that is not smaller, so the match has to be confirmed: 13
  // lands on 14 and gives null. An id above 478 lands on the end, which must be ruled out before
  // it is dereferenced.
  return found != names.end() && found->Id == id ? &*found : nullptr;
}

// The same search over the table itself, for callers that need the looks and not the name; it
// doesn't cause the names to be built. The table holds plain numbers, so the id is compared by its
// underlying value.
const Item* FindItem(EquipmentId id) {
  const auto found = std::ranges::lower_bound(Items, engine::ToUnderlying(id), {}, &Item::Id);
  return found != std::end(Items) && found->Id == engine::ToUnderlying(id) ? &*found : nullptr;
}

// Tests one bit of an item's looks. An id without a row has no looks, so the answer is false and
// not an error.
bool Looks(EquipmentId id, std::uint8_t look) {
  const Item* item = FindItem(id);
  return item && (item->Looks & look) != 0;
}

}  // namespace

// A bare head has no row to look up, so None is answered first; without that test it would count
// as hiding the hair. For helmet 31 the looks are 3, and 3 & 1 is not zero, so the hair shows. An
// unlisted id other than None gives false.
bool ShowsHair(EquipmentId helmet) {
  return helmet == EquipmentId::None || Looks(helmet, Look::ShowsHair);
}

// None needs no test of its own here: it isn't found in the table, and the resulting false is
// right for a bare head.
bool HidesEars(EquipmentId helmet) { return Looks(helmet, Look::HidesEars); }

}  // namespace zubo

namespace engine {

// A value without a row is given as its number, so 13 becomes the text 13. ParseEnum doesn't take
// such a text back, so only None and listed items survive the trip to text and back.
template <>
std::string NameOf(zubo::EquipmentId value) {
  if (value == zubo::EquipmentId::None) return "None";
  const zubo::Named* item = zubo::Find(value);
  return item ? item->Name : std::to_string(ToUnderlying(value));
}

// The enum type is deduced from the return type, since the argument is only text. The match is
// exact, including upper and lower case, and an unknown name gives an empty optional.
template <>
std::optional<zubo::EquipmentId> ParseEnum(std::string_view name) {
  if (name == "None") return zubo::EquipmentId::None;
  const std::vector<zubo::Named>& names = zubo::Names();
  // The list is sorted by id and not by name, so it has to be walked from the start.
  const auto found = std::ranges::find(names, name, &zubo::Named::Name);
  return found != names.end() ? std::optional(found->Id) : std::nullopt;
}

// Any 16-bit number can be cast to EquipmentId, so a value from outside has to be looked up to
// know that it is an item. None counts as defined.
template <>
bool IsDefined(zubo::EquipmentId value) {
  return value == zubo::EquipmentId::None || zubo::Find(value);
}

// Lists None first and then the items by ascending id. It is built once, and callers share the
// same vector by reference.
template <>
const std::vector<zubo::EquipmentId>& ValuesOf() {
  static const std::vector<zubo::EquipmentId> members = [] {
    std::vector<zubo::EquipmentId> all{zubo::EquipmentId::None};
    for (const zubo::Named& item : zubo::Names()) all.push_back(item.Id);
    return all;
  }();
  return members;
}

}  // namespace engine
