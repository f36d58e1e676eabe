// The spell cards, their effects and the packs they come in.
#pragma once

#include <cstdint>

namespace zubo {

// Numbers the spells, their effects, targets, rarities and packs, one byte each. The rarities rise
// from common to epic, so they can be compared.
enum class Rarity : std::uint8_t {
  Common = 0,
  Rare = 1,
  Epic = 2,
};

enum class SpellEffectType : std::uint8_t {
  None = 0,
  Shield = 1,
  TimelessShield = 2,
  Ice = 11,
  Lightning = 12,
  Bats = 13,
  SpeedUp = 14,
  Drunk = 15,
  Ghost = 16,
  SonicBlast = 17,
};

// Whom a spell hits. The server chooses the targets.
enum class SpellPlayerAffection : std::uint8_t {
  // This is also what a value-initialised affection reads as.
  Random = 0,
  Self = 1,
  Opponents = 2,
  Front = 5,
  Back = 6,
  BothSides = 7,
  Everybody = 10,
};

// A spell with rarities takes three ids in a row, common first. They don't match SpellEffectType:
// 12 is IceRare here but Lightning there.
enum class SpellId : std::uint8_t {
  None = 0,
  ShieldCommon = 1,
  ShieldRare = 2,
  ShieldEpic = 3,
  IceCommon = 11,
  IceRare = 12,
  IceEpic = 13,
  LightningCommon = 14,
  LightningRare = 15,
  LightningEpic = 16,
  BatsCommon = 17,
  BatsRare = 18,
  BatsEpic = 19,
  SpeedUpCommon = 20,
  SpeedUpRare = 21,
  SpeedUpEpic = 22,
  DrunkCommon = 23,
  DrunkRare = 24,
  DrunkEpic = 25,
  GhostCommon = 26,
  GhostRare = 27,
  GhostEpic = 28,
  SonicBlastCommon = 29,
  SonicBlastRare = 30,
  SonicBlastEpic = 31,
  TimelessShield = 32,
};

enum class CardPackId : std::uint8_t {
  None = 0,
  Frog = 10,
  Gorilla = 20,
  Dragon = 30,
};

}  // namespace zubo
