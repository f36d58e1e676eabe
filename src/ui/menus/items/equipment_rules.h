// What a cell of the equipment grid and the information field show for an item, apart from the
// widgets, so that the order and the price rules can be read and checked in one place.
#pragma once

#include <string>
#include <vector>

#include "models/catalogue/equipment.h"

namespace zubo {

// What the viewer brings to the rules.
struct Shopper {
  int Level = 1;
  bool IsVip = false;
  bool Owns = false;
  // Ads watched so far.
  uint8_t WatchedAds = 0;
};

enum class PriceIcon : uint8_t { None, Banana, Crystal, Score, WatchAds };

struct PriceLabel {
  std::string Text;
  PriceIcon Icon = PriceIcon::None;
};

// The cell's label, by the first rule that applies. A price with only players to invite keeps
// whatever the cell showed, which is nothing for a fresh cell.
PriceLabel CellPriceLabel(const Equipment& item, const Shopper& shopper);

enum class CellShade : uint8_t { Black, Grey, White };
// The icon stays black and locked for an item that the player can neither wear nor buy yet.
CellShade CellIconShade(const Equipment& item, const Shopper& shopper);

// The slot's entries after the unequip entry: by level requirement, ties in catalogue order.
std::vector<Equipment> OrderForGrid(std::vector<Equipment> items);

enum class ItemAction : uint8_t { None, Buy, Equip, Vip, LevelLocked, WatchAd };

struct InformationField {
  ItemAction Action = ItemAction::None;
  // Empty when the price group stays hidden.
  PriceLabel Price;
};

// The button and price of the information field for an item that is for sale.
InformationField ForSaleField(const Equipment& item, const Shopper& shopper);

}  // namespace zubo
