/*
 * Checks the random spell drops, the equipment tables and the names made from ids. The drop tests
 * build small tables with one spell of each rarity and read the weights back roll by roll. The
 * equipment tests walk the complete tables, so adding or removing an item changes the counts
 * expected here. Tests that use the shared drop table or read the log run on the engine fixture,
 * while the others work on plain values.
 */
#include <algorithm>
#include <set>

#include "engine/core/statics.h"
#include "foundation/log/qen_log.h"
#include "models/account/player_profile.h"
#include "models/catalogue/equipment.h"
#include "models/catalogue/spell_drops.h"
#include "support/engine_test.h"

namespace zubo {

namespace {

using EquipmentSetHelper::GetEquipmentId;
using testing::ElementsAre;
using testing::HasSubstr;
using Catalogue = engine::EngineTest;
using enum Rarity;

OrderedMap<SpellId, Spell> OneOfEachRarity(std::uint16_t common, std::uint16_t rare,
                                           std::uint16_t epic) {
  return {
      {SpellId::IceCommon, {.Rarity = Common, .DropRate = common}},
      {SpellId::IceRare, {.Rarity = Rare, .DropRate = rare}},
      {SpellId::IceEpic, {.Rarity = Epic, .DropRate = epic}},
  };
}

// The initial of the rarity that each possible roll gives.
std::string Outcomes(const SpellDropTable& table, Rarity container, Rarity card) {
  std::string outcomes;
  // TotalWeight is the exclusive end of the rolls, so the string is as long as the total weight.
  for (int roll = 0; roll < table.TotalWeight(container, card); ++roll) {
    // The three ice spells start with a three-letter prefix, so index 3 holds the initial of the
    // rarity: IceRare gives R.
    outcomes += NameOf(table.SpellAt(container, card, roll)).substr(3, 1);
  }
  return outcomes;
}

// A Common card draws from all three rarities, and the container scales the humbler ones down. The
// common rate of 10 becomes 10 * 3 / 10 = 3 in a Rare container and 10 * 12 / 100 = 1 in an Epic
// one, where the rare rate also falls to 5 * 6 / 10 = 3. A Rare or Epic card draws from its own
// rarity alone, at the full rate.
TEST(SpellDrops, BetterContainersWeighHumbleSpellsDown) {
  const SpellDropTable table(OneOfEachRarity(10, 5, 2));
  EXPECT_EQ(Outcomes(table, Common, Common), "CCCCCCCCCCRRRRREE");
  EXPECT_EQ(Outcomes(table, Rare, Common), "CCCRRRRREE");
  EXPECT_EQ(Outcomes(table, Epic, Common), "CRRREE");
  EXPECT_EQ(Outcomes(table, Epic, Rare), "RRRRR");
  EXPECT_EQ(Outcomes(table, Common, Epic), "EE");
  EXPECT_THROW(table.TotalWeight(Rarity{3}, Common), std::out_of_range);
}

TEST(SpellDrops, EveryWeightIsTheFloorOfTheExactProduct) {
  for (int rate = 0; rate <= UINT16_MAX; ++rate) {
    const SpellDropTable table(OneOfEachRarity(rate, rate, 0));
    // The sum wraps at 16 bits: a rate of 65535 gives 19660 + 65535 = 85195, which comes out as
    // 19659. The epic sum below peaks at 7864 + 39321 = 47185 and needs no cast.
    ASSERT_EQ(table.TotalWeight(Rare, Common), static_cast<std::uint16_t>(rate * 3 / 10 + rate));
    ASSERT_EQ(table.TotalWeight(Epic, Common), rate * 12 / 100 + rate * 6 / 10);
  }
}

TEST_F(Catalogue, TheSharedDropTableIsThatOfTheFirstDraw) {
  // Only the rare spell has any weight, so the result is certain whatever is rolled.
  EXPECT_EQ(SpellHelpers::ChooseRandomSpellCard(OneOfEachRarity(0, 1, 0), Rare, Common),
            SpellId::IceRare);
  // The empty map has no effect while the table of the first draw is in use. After ResetEngine the
  // next draw builds its table from the empty map and finds no spell.
  EXPECT_EQ(SpellHelpers::ChooseRandomSpellCard({}, Rare, Common), SpellId::IceRare);
  engine::ResetEngine();
  EXPECT_EQ(SpellHelpers::ChooseRandomSpellCard({}, Rare, Common), SpellId::None);
}

TEST(Spells, AreListedRarestFirstThenByHigherId) {
  std::vector<Spell> spells{{.Id = SpellId{11}, .DropRate = 5},
                            {.Id = SpellId{14}, .DropRate = 3},
                            {.Id = SpellId{20}, .DropRate = 3}};
  // The lowest drop rate comes first and the higher id wins a tie, which gives 20, 14, 11.
  std::ranges::sort(spells, Spell::SpellDropRateCompare);
  EXPECT_EQ(spells[0].Id, SpellId{20});
  EXPECT_EQ(spells[1].Id, SpellId{14});
}

TEST(EquipmentSets, HoldEachOfTheItemsOnce) {
  std::set<EquipmentId> items;
  for (const auto& [setId, set] : EquipmentSetHelper::EquipmentSets()) {
    for (const auto& [slot, item] : set.Equipments) {
      // None may stand in many slots, so it is let through before the insert. For a real item a
      // failed insert means that it appears twice.
      EXPECT_TRUE(item == EquipmentId::None || items.insert(item).second) << NameOf(item);
    }
  }
  EXPECT_EQ(items.size(), 240);
  EXPECT_EQ(GetEquipmentId(EquipmentSetId{26}, EquipmentSlot::Glasses), EquipmentId{273});
  EXPECT_EQ(GetEquipmentId(EquipmentSetId{28}, EquipmentSlot::Necklace), EquipmentId{308});
}

TEST(EquipmentItems, AreNamedBySetAndSlotAndReadBackByName) {
  const std::vector<EquipmentId>& items = engine::ValuesOf<EquipmentId>();
  // The 240 items found in the sets, and None.
  ASSERT_EQ(items.size(), 241U);
  EXPECT_TRUE(std::ranges::is_sorted(items));
  for (const EquipmentId item : items) {
    EXPECT_TRUE(engine::IsDefined(item));
    EXPECT_EQ(engine::ParseEnum<EquipmentId>(NameOf(item)), item) << NameOf(item);
  }
  // The ids have gaps: no item is numbered 13, so its name is the bare number and IsDefined
  // refuses it.
  const std::pair<EquipmentId, std::string_view> names[] = {
      {EquipmentId::None, "None"},
      {EquipmentId{11}, "AztecHelmet"},
      {EquipmentId{83}, "FiremanGlasses"},
      {EquipmentId{478}, "WorkerNecklace"},
      {EquipmentId{13}, "13"},
      {EquipmentId{-1}, "-1"},
  };
  for (const auto& [item, name] : names) EXPECT_EQ(NameOf(item), name);
  EXPECT_FALSE(engine::IsDefined(EquipmentId{13}));
  EXPECT_EQ(engine::ParseEnum<EquipmentId>("AztecGlasses3"), std::nullopt);
  EXPECT_EQ(fmt::format("{}", EquipmentId{308}), "VelvoNecklace");
}

TEST(EquipmentItems, HelmetsSayHowTheySitOnTheHead) {
  // AztecBelt is no helmet and answers false to both questions, unlike None, which shows the hair.
  const std::tuple<std::string_view, bool, bool> helmets[] = {
      {"None", true, false},        {"AstronautHelmet", true, true}, {"AngelHelmet", true, false},
      {"AztecHelmet", false, true}, {"CowboyHelmet", false, false},  {"AztecBelt", false, false},
  };
  for (const auto& [name, showsHair, hidesEars] : helmets) {
    SCOPED_TRACE(name);
    const EquipmentId helmet = *engine::ParseEnum<EquipmentId>(name);
    EXPECT_EQ(ShowsHair(helmet), showsHair);
    EXPECT_EQ(HidesEars(helmet), hidesEars);
  }
}

TEST_F(Catalogue, AMissingSetOrSlotIsLogged) {
  QenLog::IsDebugModeOn = true;
  // Asking for the None set is not logged, so three lookups leave two lines.
  EXPECT_EQ(GetEquipmentId(EquipmentSetId::None, EquipmentSlot::Back), EquipmentId::None);
  EXPECT_EQ(GetEquipmentId(EquipmentSetId::Diver, EquipmentSlot::Helmet), EquipmentId::None);
  EXPECT_EQ(GetEquipmentId(EquipmentSetId{46}, EquipmentSlot::Helmet), EquipmentId::None);
  EXPECT_THAT(TakeLog(engine::LogChannel::Error),
              ElementsAre(HasSubstr("SetId: Diver could NOT have slot: Helmet"),
                          HasSubstr("SetId: 46 could NOT be found!")));
}

TEST(Avatar, IsNamedAfterFourSlots) {
  const CharacterCustomization outfit{{
      {EquipmentSlot::Jacket, EquipmentSetId::Karate},
      {EquipmentSlot::Helmet, EquipmentSetId::Diver},
      {EquipmentSlot::Glasses, EquipmentSetId::Diver},
      {EquipmentSlot::Back, EquipmentSetId::King},
  }};
  // Diver has no Helmet, as the test above shows, and a slot without an item is written as 0.
  EXPECT_EQ(outfit.GetAvatarName(), "0-72-0-115");
}

}  // namespace

}  // namespace zubo
