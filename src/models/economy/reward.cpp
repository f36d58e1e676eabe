/*
 * Tests, raises, merges and encodes rewards. The overrides in `PremiumReward` call the `Reward`
 * versions by qualified name and add the four durations to them. `Merge` changes only the reward
 * it is called on, and leaves the currencies and energy to `Resource::Earn`.
 */
#include "models/economy/reward.h"

#include <algorithm>

#include "models/common/wrapping.h"
#include "models/wire/wire.h"

namespace zubo {

namespace {

template <class Key>
void AddCounts(OrderedMap<Key, std::uint16_t>& counts,
               const OrderedMap<Key, std::uint16_t>& other) {
  for (const auto& [key, count] : other) {
    counts[key] += count;
  }
}

template <class Key>
void RaiseCounts(OrderedMap<Key, std::uint16_t>& counts, std::int32_t bonus) {
  for (auto& [key, count] : counts) {
    count = WrappingAdd(count, bonus);
  }
}

// Keeps the order of first appearance, and drops repeats within one list as well as between the
// two: {A, A} and {B, A} give {A, B}.
std::vector<EquipmentId> Union(const std::vector<EquipmentId>& first,
                               const std::vector<EquipmentId>& second) {
  std::vector<EquipmentId> all;
  for (const auto* items : {&first, &second}) {
    for (const EquipmentId id : *items) {
      if (std::ranges::find(all, id) == all.end()) {
        all.push_back(id);
      }
    }
  }
  return all;
}

}  // namespace

bool Reward::HasValue() const {
  return Resource.HasValue() || Experience > 0 || Score != 0 || !Equipments.empty() ||
         !Tickets.empty() || !CardPacks.empty() || !SpellCards.empty();
}

void Reward::ApplyBonus(std::int32_t bonus) {
  Resource.ApplyBonus(static_cast<std::uint32_t>(bonus));
  AddIfPositive(bonus, Experience);
  Score = WrappingAdd(Score, bonus);
  RaiseCounts(Tickets, bonus);
  RaiseCounts(CardPacks, bonus);
  RaiseCounts(SpellCards, bonus);
}

void Reward::Merge(const Reward& other, std::uint8_t maximumEnergy) {
  // Energy above the maximum is lost here, as the amount that `Earn` returns is not used.
  Resource.Earn(other.Resource, maximumEnergy);
  Experience = WrappingAdd(Experience, other.Experience);
  Equipments = Union(Equipments, other.Equipments);
  Score += other.Score;
  AddCounts(Tickets, other.Tickets);
  AddCounts(CardPacks, other.CardPacks);
  AddCounts(SpellCards, other.SpellCards);
}

void Reward::Fields(Wire& wire) {
  wire(Resource, Experience, Score, Equipments, Tickets, CardPacks, SpellCards);
}

bool PremiumReward::HasValue() const {
  return Reward::HasValue() || RemoveAdsDuration > 0 || DoubleXpDuration > 0 ||
         DoubleEnergyDuration > 0 || DoubleSoftCurrencyDuration > 0;
}

void PremiumReward::ApplyBonus(std::int32_t bonus) {
  // Without this check a purchase that grants only timed effects would gain a score, since
  // `Reward::ApplyBonus` raises even a score of zero.
  if (Reward::HasValue()) {
    Reward::ApplyBonus(bonus);
  }
  AddIfPositive(bonus, RemoveAdsDuration, DoubleXpDuration, DoubleEnergyDuration,
                DoubleSoftCurrencyDuration);
}

// Not virtual, so the static type decides: through a `Reward` reference the durations are left
// out.
void PremiumReward::Fields(Wire& wire) {
  Reward::Fields(wire);
  wire(RemoveAdsDuration, DoubleXpDuration, DoubleEnergyDuration, DoubleSoftCurrencyDuration);
}

}  // namespace zubo
