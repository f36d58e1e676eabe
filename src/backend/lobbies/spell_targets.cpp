/*
 * Turns a spell and the racers' last positions into the ids that it hits. The rivals are sorted
 * along the track and split at the caster into those behind and those ahead. The affection then
 * takes the nearest on one or both sides, one at random, or the whole list.
 */
#include "backend/lobbies/spell_targets.h"

#include <algorithm>

namespace zubo::backend {
namespace {

using Affection = SpellPlayerAffection;

// Some effects work in one way only, whatever the card says.
Affection AffectionOf(const Spell& spell) {
  switch (spell.EffectType) {
    case SpellEffectType::Shield:
    case SpellEffectType::TimelessShield:
    case SpellEffectType::SpeedUp:
    case SpellEffectType::Ghost: return Affection::Self;
    case SpellEffectType::SonicBlast: return Affection::Opponents;
    default: return spell.PlayerAffection;
  }
}

// The rivals, from the last to the leader. One who is level with the caster counts as ahead.
struct Field {
  std::vector<UserId> Rivals;
  std::size_t CountBehind = 0;
};

Field FieldAround(const Racer& caster, std::span<const Racer> racers) {
  // A copy, since filtering and sorting must not touch the caller's racers.
  std::vector<Racer> rivals(racers.begin(), racers.end());
  std::erase_if(rivals, [&](const Racer& it) { return it.Id == caster.Id || !it.IsRacing(); });
  // The id settles ties, so the order of the input does not matter for racers who are level.
  std::ranges::sort(rivals, {}, [](const Racer& it) { return std::pair(it.Progress(), it.Id); });
  Field field;
  for (const Racer& rival : rivals) {
    field.Rivals.push_back(rival.Id);
    if (rival.Progress() < caster.Progress()) ++field.CountBehind;
  }
  return field;
}

// One rival at most on each side. With the caster at 50 and rivals at 20, 40, 50 and 90,
// `CountBehind` is 2: index 2, the one who is level, is in front, and index 1, at 40, is behind.
// `BothSides` passes both tests. The leader has nobody in front and the last one nobody behind, so
// the list may be empty.
std::vector<UserId> Neighbours(const Field& field, Affection side) {
  std::vector<UserId> ids;
  if (side != Affection::Back && field.CountBehind < field.Rivals.size()) {
    ids.push_back(field.Rivals[field.CountBehind]);
  }
  if (side != Affection::Front && field.CountBehind > 0) {
    ids.push_back(field.Rivals[field.CountBehind - 1]);
  }
  return ids;
}

std::vector<UserId> Affected(Affection affection, UserId caster, Field field,
                             engine::Random& random) {
  switch (affection) {
    case Affection::Self: return {caster};
    case Affection::Random:
      if (field.Rivals.empty()) return {};
      return {random.Pick(field.Rivals)};
    case Affection::Front:
    case Affection::Back:
    case Affection::BothSides: return Neighbours(field, affection);
    // `field` is this function's own copy, so the caster can join it. The caster is added even
    // when no longer racing.
    case Affection::Everybody: field.Rivals.push_back(caster); break;
    case Affection::Opponents: break;
  }
  return field.Rivals;
}

}  // namespace

std::vector<UserId> ChooseTargets(const Spell& spell, const Racer& caster,
                                  std::span<const Racer> racers, engine::Random& random) {
  auto targets = Affected(AffectionOf(spell), caster.Id, FieldAround(caster, racers), random);
  // Bats fly from the caster whoever is listed, but not for an empty list.
  if (targets.empty() && spell.EffectType == SpellEffectType::Bats) targets.push_back(caster.Id);
  return targets;
}

}  // namespace zubo::backend
