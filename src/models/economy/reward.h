// Everything that a player can be given.
#pragma once

#include "models/common/record.h"
#include "models/economy/resource.h"
#include "models/enums/equipment_enums.h"
#include "models/enums/league_enums.h"
#include "models/enums/spell_enums.h"

namespace zubo {

struct Reward {
  zubo::Resource Resource;
  std::int32_t Experience = 0;
  // Points on the leaderboard.
  std::uint16_t Score = 0;
  std::vector<EquipmentId> Equipments;
  OrderedMap<LeagueId, std::uint16_t> Tickets;
  OrderedMap<CardPackId, std::uint16_t> CardPacks;
  OrderedMap<SpellId, std::uint16_t> SpellCards;

  Reward() = default;
  explicit Reward(const zubo::Resource& resource) : Resource(resource) {}
  explicit Reward(const Currency& currency) : Resource{currency} {}
  Reward(const Reward&) = default;
  Reward(Reward&&) noexcept = default;
  Reward& operator=(const Reward&) = default;
  Reward& operator=(Reward&&) noexcept = default;
  virtual ~Reward() = default;

  virtual bool HasValue() const;

  // Raises the currencies and the experience that are set, every count, and the score even when it
  // is zero, as the server does.
  virtual void ApplyBonus(std::int32_t bonus);

  // Adds the other reward to this one. An item that both hold is kept once.
  void Merge(const Reward& other, std::uint8_t maximumEnergy);

  bool operator==(const Reward&) const = default;

  void Fields(Wire& wire);
};

// What a purchase grants: a reward and four timed effects.
struct PremiumReward : Reward {
  // As a duration. It takes effect for `RemoveAdsDuration` only.
  static constexpr std::int32_t ForEver = -1;

  // Minutes; zero does not grant the effect.
  std::int32_t RemoveAdsDuration = 0;
  std::int32_t DoubleXpDuration = 0;
  std::int32_t DoubleEnergyDuration = 0;
  std::int32_t DoubleSoftCurrencyDuration = 0;

  // For both, only positive durations count.
  bool HasValue() const override;
  void ApplyBonus(std::int32_t bonus) override;

  bool operator==(const PremiumReward&) const = default;

  void Fields(Wire& wire);
};

}  // namespace zubo
