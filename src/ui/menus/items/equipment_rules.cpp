/*
 * Turns an item and a Shopper into plain values that say what to show, without touching widgets or
 * global state. The rules are chains of early returns, so their order decides which one wins when
 * several apply.
 */
#include "ui/menus/items/equipment_rules.h"

#include <fmt/format.h>

#include <utility>

namespace zubo {

PriceLabel CellPriceLabel(const Equipment& item, const Shopper& shopper) {
  const Currency& price = item.Price;
  // The VIP test precedes the level test, so a VIP item shows "VIP" to other players whatever
  // their level, and never a level label.
  if (price.IsVip && !shopper.IsVip) return {"VIP"};
  if (!price.IsVip && shopper.Level < item.LevelRequirement) {
    return {fmt::format("L<size=29>v</size> {}", item.LevelRequirement)};
  }
  if (price.Soft != 0) return {std::to_string(price.Soft), PriceIcon::Banana};
  if (price.Hard != 0) return {std::to_string(price.Hard), PriceIcon::Crystal};
  if (price.Pvp != 0) return {std::to_string(price.Pvp), PriceIcon::Score};
  if (price.WatchAd != 0) return {fmt::format("ADS <size=29>x</size> {}", price.WatchAd)};
  // A price without any value means a free item, which reads as 0 bananas.
  if (!price.HasValue()) return {"0", PriceIcon::Banana};
  return {};
}

CellShade CellIconShade(const Equipment& item, const Shopper& shopper) {
  // Owning the item lifts the black shade even below its level, and VIP items are never black,
  // only grey for players without VIP.
  if (!shopper.Owns && shopper.Level < item.LevelRequirement && !item.Price.IsVip) {
    return CellShade::Black;
  }
  return item.Price.IsVip && !shopper.IsVip ? CellShade::Grey : CellShade::White;
}

std::vector<Equipment> OrderForGrid(std::vector<Equipment> items) {
  // An insertion sort keeps ties in the order given, and a slot holds a few dozen items.
  for (size_t i = 1; i < items.size(); ++i) {
    // The strict comparison stops at equal levels: 5, 3, 5, 1 becomes 1, 3, 5, 5 with the two
    // fives in their first order.
    for (size_t j = i; j > 0 && items[j].LevelRequirement < items[j - 1].LevelRequirement; --j) {
      std::swap(items[j], items[j - 1]);
    }
  }
  return items;
}

InformationField ForSaleField(const Equipment& item, const Shopper& shopper) {
  const Currency& price = item.Price;
  if (price.IsVip && !shopper.IsVip) return {ItemAction::Vip};
  // Here a VIP passes the level requirement, which CellPriceLabel does not allow for.
  if (shopper.Level < item.LevelRequirement && !shopper.IsVip) return {ItemAction::LevelLocked};
  if (price.Soft != 0) return {ItemAction::Buy, {std::to_string(price.Soft), PriceIcon::Banana}};
  if (price.Hard != 0) return {ItemAction::Buy, {std::to_string(price.Hard), PriceIcon::Crystal}};
  if (price.Pvp != 0) return {ItemAction::Buy, {std::to_string(price.Pvp), PriceIcon::Score}};
  if (price.WatchAd != 0) {
    // With a price of 3 ads, 2 watched gives "2/3" and WatchAd, while 3 watched gives "3/3" and
    // Buy.
    const bool hasWatched = shopper.WatchedAds >= price.WatchAd;
    return {hasWatched ? ItemAction::Buy : ItemAction::WatchAd,
            {fmt::format("{}/{}", shopper.WatchedAds, price.WatchAd), PriceIcon::WatchAds}};
  }
  if (!price.HasValue()) return {ItemAction::Buy, {"0", PriceIcon::Banana}};
  return {ItemAction::Buy};
}

}  // namespace zubo
