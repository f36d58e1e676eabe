// A spell card, and the packs that cards are sold in.
#pragma once

#include "models/common/record.h"
#include "models/economy/currency.h"
#include "models/enums/spell_enums.h"

namespace zubo {

struct Spell {
  SpellId Id{};
  SpellEffectType EffectType{};
  zubo::Rarity Rarity{};
  SpellPlayerAffection PlayerAffection{};
  // The card's weight in random draws.
  std::uint16_t DropRate = 0;
  // Seconds.
  std::uint8_t Cooldown = 0;
  std::uint8_t Duration = 0;
  // The number that the card shows when it has no duration.
  std::uint8_t Effect = 0;

  // Whether `a` is listed before `b`: the rarer drop first, then the higher id.
  static bool SpellDropRateCompare(const Spell& a, const Spell& b);

  void Fields(Wire& wire);
};

struct CardPack {
  zubo::CardPackId CardPackId{};
  Currency Price;
  std::uint8_t LevelRequirement = 0;
  std::uint8_t MinRareCount = 0;
  std::uint8_t MinEpicCount = 0;
  std::uint8_t CardCount = 0;

  void Fields(Wire& wire);
};

}  // namespace zubo
