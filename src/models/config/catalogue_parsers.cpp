/*
 * Fills the catalogue records from their configuration nodes, field by field. An entry takes its
 * id from the member name it stands under, and nested values such as rewards go through further
 * `Parse` overloads. `Read` throws for a missing member, `ReadOptional` leaves the record's
 * present value and `ReadPositive` refuses anything below 1, so the choice among them is the rule
 * for the field. Checks that compare two fields come after both have been read.
 */
#include "models/common/date_time_extensions.h"
#include "models/config/config_parsers.h"

namespace zubo {

namespace {

constexpr int MaxPercentage = 100;

// A Monday at midnight, from which the leagues' periods and the leaderboards' resets are counted.
DateTime SeasonStart() { return DateTime::FromDate(2024, 1, 1); }

// Reads what both kinds of product share. The caller sets the id and, for a store product, the
// price.
void ParseProduct(const ConfigNode& node, BaseProduct& product) {
  node.Read("Reward", product.Reward);
  node.ReadOptional("LevelRequirement", product.LevelRequirement);
  node.ReadOptional("BonusAmount", product.BonusAmount);
  node.ReadOptional("OneTimeOnly", product.OneTimeOnly);
  node.ReadOptional("ValidForHours", product.ValidForHours);
  node.ReadOptional("IsOffer", product.IsOffer);
  // `Integer` refuses 101 or -1 before the cast, so the narrowing to eight bits loses nothing.
  // Without the member the discount stays as it was.
  if (const ConfigNode* discount = node.Find("DiscountPercentage")) {
    product.DiscountPercentage = static_cast<std::uint8_t>(discount->Integer(0, MaxPercentage));
  }
  // An offer gets its dates when it is activated for an account.
  product.ExpireDate = DateTimeExtensions::Max();
}

}  // namespace

// Every field is optional, so an empty object parses and changes nothing. A caller that needs a
// real amount must check for it, as the achievements do.
void Parse(const ConfigNode& node, Currency& currency) {
  node.ReadOptional("Soft", currency.Soft);
  node.ReadOptional("Hard", currency.Hard);
  node.ReadOptional("Pvp", currency.Pvp);
  node.ReadOptional("WatchAd", currency.WatchAd);
  node.ReadOptional("InvitePlayer", currency.InvitePlayer);
  node.ReadOptional("IsVip", currency.IsVip);
}

// The currencies and the energy stand directly in the reward.
void Parse(const ConfigNode& node, Reward& reward) {
  Parse(node, reward.Resource.Currency);
  node.ReadOptional("Energy", reward.Resource.Energy);
  node.ReadOptional("EnergyRefillCount", reward.Resource.EnergyRefillCount);
  node.ReadOptional("Experience", reward.Experience);
  node.ReadOptional("Score", reward.Score);
  node.ReadOptional("Equipments", reward.Equipments);
  node.ReadOptional("Tickets", reward.Tickets);
  node.ReadOptional("CardPacks", reward.CardPacks);
  node.ReadOptional("SpellCards", reward.SpellCards);
  // The spell has an id that `Key` accepts, so only this check keeps it out of the cards.
  node.Require(!reward.SpellCards.Contains(SpellId::TimelessShield),
               "TimelessShield is not a card");
}

void Parse(const ConfigNode& node, PremiumReward& reward) {
  // The cast selects the overload for the base; without it this function would call itself for
  // ever.
  Parse(node, static_cast<Reward&>(reward));
  node.ReadOptional("RemoveAdsDuration", reward.RemoveAdsDuration);
  node.ReadOptional("DoubleXpDuration", reward.DoubleXpDuration);
  node.ReadOptional("DoubleEnergyDuration", reward.DoubleEnergyDuration);
  node.ReadOptional("DoubleSoftCurrencyDuration", reward.DoubleSoftCurrencyDuration);
}

void Parse(const ConfigNode& node, Equipment& equipment) {
  equipment.Id = node.Key<EquipmentId>();
  // The set and slot are not read from the node but looked up by id in the table of sets. An id in
  // no set leaves both as they were. The loops run on after a match, so the last would win if an
  // id stood in two sets.
  for (const auto& [setId, set] : EquipmentSetHelper::EquipmentSets()) {
    for (const auto& [slot, id] : set.Equipments) {
      if (id == equipment.Id) {
        equipment.SetId = setId;
        equipment.Slot = slot;
      }
    }
  }
  node.Read("Price", equipment.Price);
  node.Read("LevelRequirement", equipment.LevelRequirement);
  // Set before the optional read, which touches nothing when the member is absent: only an
  // explicit false makes the item unavailable.
  equipment.IsAvailable = true;
  node.ReadOptional("IsAvailable", equipment.IsAvailable);
}

void Parse(const ConfigNode& node, Stage& stage) {
  node.ReadPositive("TimeLimit", stage.TimeLimit);
  node.ReadPositive("BestTime", stage.BestTime);
  node.ReadPositive("MaxScore", stage.MaxScore);
  node.Read("BananaCount", stage.BananaCount);
  // Strictly below: with a limit of 60, a best time of 59 passes and 60 is refused. Going through
  // `node["BestTime"]` puts that field's path into the message.
  node["BestTime"].Require(stage.BestTime < stage.TimeLimit, "must be below the time limit");
}

void Parse(const ConfigNode& node, PowerUp& powerUp) {
  powerUp.Type = node.Key<PowerUpType>();
  node.Read("Price", powerUp.Price);
}

void Parse(const ConfigNode& node, InAppProduct& product) {
  product.InAppProductType = node.Key<InAppProductType>();
  ParseProduct(node, product);
}

void Parse(const ConfigNode& node, StoreProduct& product) {
  product.StoreProductType = node.Key<StoreProductType>();
  ParseProduct(node, product);
  node.Read("Price", product.Price);
}

void Parse(const ConfigNode& node, League& league) {
  league.LeagueId = node.Key<LeagueId>();
  node.Read("EntranceFee", league.EntranceFee);
  node.Read("MinLevelRequirement", league.MinLevelRequirement);
  node.Read("MaxLevelRequirement", league.MaxLevelRequirement);
  node["MaxLevelRequirement"].Require(league.MaxLevelRequirement >= league.MinLevelRequirement,
                                      "must not be below the least level");
  node.Read("Rewards", league.Rewards);
  node.ReadPositive("Duration", league.Duration);
  league.StartedOn = SeasonStart();
  league.IsAvailable = true;
  node.ReadOptional("IsAvailable", league.IsAvailable);
}

void Parse(const ConfigNode& node, Leaderboard& leaderboard) {
  leaderboard.Id = node.Key<LeaderboardId>();
  node.ReadPositive("Duration", leaderboard.Duration);
  node.Read("TotalPrize", leaderboard.TotalPrize);
  node.ReadPositive("WinningPlayerCount", leaderboard.WinningPlayerCount);
  leaderboard.ExpiresAt = SeasonStart();
}

void Parse(const ConfigNode& node, Spell& spell) {
  spell.Id = node.Key<SpellId>();
  node.Read("EffectType", spell.EffectType);
  node.Read("Rarity", spell.Rarity);
  node.Read("PlayerAffection", spell.PlayerAffection);
  node.ReadPositive("DropRate", spell.DropRate);
  node.ReadPositive("Cooldown", spell.Cooldown);
  node.ReadOptional("Duration", spell.Duration);
  node.ReadOptional("Effect", spell.Effect);
}

void Parse(const ConfigNode& node, CardPack& pack) {
  pack.CardPackId = node.Key<CardPackId>();
  node.Read("Price", pack.Price);
  node.Read("LevelRequirement", pack.LevelRequirement);
  node.Read("MinRareCount", pack.MinRareCount);
  node.Read("MinEpicCount", pack.MinEpicCount);
  node.ReadPositive("CardCount", pack.CardCount);
  // Two rare cards and one epic need a count of at least 3. With both at 0 the pack must still
  // hold one card, because `ReadPositive` has refused 0.
  node["CardCount"].Require(pack.CardCount >= pack.MinRareCount + pack.MinEpicCount,
                            "must cover the rare and epic cards that the pack promises");
}

}  // namespace zubo
