// The order of the equipment grid and the price rules of its cells and of the information field.
#include "ui/menus/items/equipment_rules.h"

#include <gtest/gtest.h>

namespace zubo {
namespace {

// The slot is the same for all items, so no difference between two cases can come from it.
Equipment Item(EquipmentId id, uint8_t level, Currency price) {
  return {.Id = id, .Slot = EquipmentSlot::Helmet, .Price = price, .LevelRequirement = level};
}

// Turns a plain number into an id; it need not belong to an item of the real catalogue.
EquipmentId Nth(int n) { return static_cast<EquipmentId>(n); }

TEST(EquipmentRulesTest, TheGridOrdersByLevelAndKeepsTheCatalogueOrderOfEqualLevels) {
  // Ids stand for the place in the catalogue; the prices show that they play no part.
  const std::vector<Equipment> catalogue{
      Item(Nth(1), 5, {.Hard = 10}),  Item(Nth(2), 0, {.Soft = 900}),
      Item(Nth(3), 5, {.Soft = 1}),   Item(Nth(4), 2, {.IsVip = true}),
      Item(Nth(5), 0, {.Soft = 5}),   Item(Nth(6), 5, {}),
      Item(Nth(7), 0, {.WatchAd = 3})};
  std::vector<EquipmentId> order;
  for (const Equipment& item : OrderForGrid(catalogue)) order.push_back(item.Id);
  // The levels by id are 5, 0, 5, 2, 0, 5, 0. Level 0 gives 2, 5, 7, level 2 gives 4, and level 5
  // gives 1, 3, 6, each group in the order of the catalogue. A sort that is not stable could mix
  // up the ids within a group.
  EXPECT_EQ(order, (std::vector{Nth(2), Nth(5), Nth(7), Nth(4), Nth(1), Nth(3), Nth(6)}));
  EXPECT_TRUE(OrderForGrid({}).empty());
}

// One row of the table for the cells. The rows are filled by position, so the order of the fields
// matters; `Name` is printed with a failure.
struct LabelCase {
  std::string_view Name;
  uint8_t Level;
  Currency Price;
  Shopper Viewer;
  std::string Text;
  PriceIcon Icon;
  CellShade Shade;
};

// The rows fix the order of the rules. A vip price comes first: at level 9 a viewer of level 3
// reads "VIP" and not the level, and a vip sees the price itself. For other prices the level comes
// next, even for a vip. Then bananas go before crystals.
TEST(EquipmentRulesTest, ACellTakesTheFirstPriceRuleThatApplies) {
  // The viewers are all of level 3, so an item of level 7 or 9 is above them, while one of level 3
  // is not.
  const Shopper low{.Level = 3};
  const Shopper vip{.Level = 3, .IsVip = true};
  // Owning an item changes the shade from black to white, but the text still names the level.
  const Shopper ownerLow{.Level = 3, .Owns = true};
  const std::vector<LabelCase> cases{
      {"vip price, not a vip",
       9,
       {.Hard = 5, .IsVip = true},
       low,
       "VIP",
       PriceIcon::None,
       CellShade::Grey},
      {"vip price seen by a vip",
       9,
       {.Hard = 5, .IsVip = true},
       vip,
       "5",
       PriceIcon::Crystal,
       CellShade::White},
      {"above the level",
       7,
       {.Soft = 100},
       low,
       "L<size=29>v</size> 7",
       PriceIcon::None,
       CellShade::Black},
      {"above the level, owned",
       7,
       {.Soft = 100},
       ownerLow,
       "L<size=29>v</size> 7",
       PriceIcon::None,
       CellShade::White},
      {"above the level, a vip",
       7,
       {.Soft = 100},
       vip,
       "L<size=29>v</size> 7",
       PriceIcon::None,
       CellShade::Black},
      {"bananas before crystals",
       3,
       {.Soft = 120, .Hard = 4},
       low,
       "120",
       PriceIcon::Banana,
       CellShade::White},
      {"crystals", 0, {.Hard = 25}, low, "25", PriceIcon::Crystal, CellShade::White},
      {"badges", 0, {.Pvp = 40}, low, "40", PriceIcon::Score, CellShade::White},
      {"ads", 0, {.WatchAd = 3}, low, "ADS <size=29>x</size> 3", PriceIcon::None, CellShade::White},
      {"free", 0, {}, low, "0", PriceIcon::Banana, CellShade::White},
      {"players to invite only",
       0,
       {.InvitePlayer = 2},
       low,
       "",
       PriceIcon::None,
       CellShade::White},
  };
  for (const LabelCase& c : cases) {
    const Equipment item = Item(Nth(1), c.Level, c.Price);
    const PriceLabel label = CellPriceLabel(item, c.Viewer);
    EXPECT_EQ(label.Text, c.Text) << c.Name;
    EXPECT_EQ(label.Icon, c.Icon) << c.Name;
    // The shade comes from a function of its own, so it is checked apart from the label: the same
    // "L v 7" text goes with black or white.
    EXPECT_EQ(CellIconShade(item, c.Viewer), c.Shade) << c.Name;
  }
}

// Like `LabelCase`, but with the action that the field offers in place of a shade.
struct FieldCase {
  std::string_view Name;
  uint8_t Level;
  Currency Price;
  Shopper Viewer;
  ItemAction Action;
  std::string Text;
  PriceIcon Icon;
};

// The field differs from the cell in two ways. A vip may buy above the level: an item of level 9
// for 8 crystals is offered to a vip of level 3. And where the vip rule or the level stands in the
// way, the action alone says so, with an empty text and no icon.
TEST(EquipmentRulesTest, TheInformationFieldOffersWhatThePlayerCanDo) {
  const Shopper low{.Level = 3};
  const Shopper vip{.Level = 3, .IsVip = true};
  // Ads are counted as watched out of needed. At "1/3" the action is to watch another; at "3/3" it
  // turns into buying, with the icon unchanged.
  const std::vector<FieldCase> cases{
      {"vip price, not a vip",
       0,
       {.Soft = 50, .IsVip = true},
       low,
       ItemAction::Vip,
       "",
       PriceIcon::None},
      {"vip price seen by a vip",
       0,
       {.Soft = 50, .IsVip = true},
       vip,
       ItemAction::Buy,
       "50",
       PriceIcon::Banana},
      {"above the level", 9, {.Hard = 8}, low, ItemAction::LevelLocked, "", PriceIcon::None},
      {"a vip buys above the level", 9, {.Hard = 8}, vip, ItemAction::Buy, "8", PriceIcon::Crystal},
      {"bananas before crystals",
       3,
       {.Soft = 10, .Hard = 8},
       low,
       ItemAction::Buy,
       "10",
       PriceIcon::Banana},
      {"badges", 0, {.Pvp = 7}, low, ItemAction::Buy, "7", PriceIcon::Score},
      {"one ad of three watched",
       0,
       {.WatchAd = 3},
       {.Level = 3, .WatchedAds = 1},
       ItemAction::WatchAd,
       "1/3",
       PriceIcon::WatchAds},
      {"three ads of three watched",
       0,
       {.WatchAd = 3},
       {.Level = 3, .WatchedAds = 3},
       ItemAction::Buy,
       "3/3",
       PriceIcon::WatchAds},
      {"free", 0, {}, low, ItemAction::Buy, "0", PriceIcon::Banana},
  };
  for (const FieldCase& c : cases) {
    const InformationField field = ForSaleField(Item(Nth(1), c.Level, c.Price), c.Viewer);
    EXPECT_EQ(field.Action, c.Action) << c.Name;
    EXPECT_EQ(field.Price.Text, c.Text) << c.Name;
    EXPECT_EQ(field.Price.Icon, c.Icon) << c.Name;
  }
}

}  // namespace
}  // namespace zubo
