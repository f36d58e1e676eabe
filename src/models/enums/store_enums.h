// What the store sells, and why a rewarded ad is watched.
#pragma once

#include <cstdint>

namespace zubo {

// Bought with real money. The names are part of the products' ids in the platform's store.
enum class InAppProductType : std::uint8_t {
  PileOfCrystals = 1,
  SackOfCrystals = 2,
  CrystalBounty = 3,
  BoxOfCrystals = 4,
  ChestOfCrystals = 5,
  RemoveAds = 20,
  StartersPack = 30,
  SpecialOffer1 = 31,
  SpecialOffer2 = 32,
  SpecialOffer3 = 33,
  AngelsOfHell = 40,
  RocknRoll = 41,
  WarriorOfSparta = 42,
  KingsTreasure = 43,
  Weekly = 15,
};

// Bought with the game's own currencies.
enum class StoreProductType : std::uint8_t {
  StalkOfBananas = 1,
  SackOfBananas = 2,
  BananaBounty = 3,
  CrateOfBananas = 4,
  ChestOfBananas = 5,
  EnergyRefill = 10,
  EnergyPack = 11,
  FrogPack5 = 20,
  FrogPack15 = 21,
  FrogPack30 = 22,
  GorillaPack5 = 23,
  GorillaPack15 = 24,
  GorillaPack30 = 25,
  DragonPack5 = 26,
  DragonPack15 = 27,
  DragonPack30 = 28,
  AmateurPack5 = 40,
  AmateurPack15 = 41,
  AmateurPack30 = 42,
  NovicePack5 = 43,
  NovicePack15 = 44,
  NovicePack30 = 45,
  ProfessionalPack5 = 46,
  ProfessionalPack15 = 47,
  ProfessionalPack30 = 48,
  LegendaryPack5 = 49,
  LegendaryPack15 = 50,
  LegendaryPack30 = 51,
  FantasticPack5 = 52,
  FantasticPack15 = 53,
  FantasticPack30 = 54,
};

enum class AdReason : std::uint8_t {
  None = 0,
  Banana = 1,
  Crystal = 2,
  DoubleEarn = 3,
  WatchAd = 4,
  Energy = 5,
};

}  // namespace zubo
