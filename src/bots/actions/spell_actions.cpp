/*
 * Decides from the race standings whether a bot casts a spell on this call, and which one. Act
 * reduces the other racers to three figures: the signed gap to the nearest, the furthest progress
 * among them and how many are still racing. Later rules then overwrite earlier ones: offensive
 * pick, support pick, and last a held sonic blast or bats. A final test on the rivals left can
 * still withhold the cast. The debug action skips all this and runs on a timer kept on the agent,
 * since one action object may serve many bots.
 */
#include "bots/actions/spell_actions.h"

#include "bots/mp_bot_character_controller.h"
#include "bots/states/basic_state.h"
#include "models/common/list_extensions.h"
#include "race/online/race_progress.h"
#include "race/race_context.h"

namespace zubo::ZuBoAI {
namespace {

// No spell is cast in the first fifth of the level.
constexpr float QuietStart = 0.2f;
constexpr float FinishedValue = 0.999f;
constexpr float CloseBehind = -0.1f;
constexpr float FarAhead = 0.5f;
constexpr float LateInRace = 0.75f;
constexpr float FarBehindLeader = 0.3f;
constexpr float LeaderNearEnd = 0.8f;
constexpr float EarlyInRace = 0.5f;

const RaceProgress* Standings() { return RaceMatch::Current().Progress(); }

// The last match in the list's order wins, not the highest tier: Epic followed by Common gives
// Common. Both ends of the range are included.
SpellId LastBetween(const std::vector<SpellId>& spells, SpellId first, SpellId last) {
  SpellId found = SpellId::None;
  for (const SpellId spell : spells) {
    if (spell >= first && spell <= last) found = spell;
  }
  return found;
}

bool Holds(const std::vector<SpellId>& list, SpellId spell) {
  return std::ranges::find(list, spell) != list.end();
}

SpellId ChooseAmong(const std::vector<SpellId>& available, const std::vector<SpellId>& list) {
  std::vector<SpellId> candidates;
  std::ranges::copy_if(available, std::back_inserter(candidates),
                       [&](SpellId spell) { return Holds(list, spell); });
  if (candidates.empty()) return SpellId::None;
  ListExtensions::Shuffle(candidates);
  return candidates.front();
}

}  // namespace

SpellId UseSpellAction::GetOffensiveSpell(const std::vector<SpellId>& available) const {
  return ChooseAmong(available, OffensiveSpells);
}

SpellId UseSpellAction::GetSupportSpell(const std::vector<SpellId>& available) const {
  return ChooseAmong(available, SupportSpells);
}

void UseSpellAction::Act(BasicState& state) {
  MpBotCharacterController& agent = *state.Agent;
  const std::vector<SpellId> available = agent.AvailableSpells();
  const RaceProgress* const standings = Standings();
  if (!standings || available.empty()) return;
  const RaceProgress::Racer* const own = standings->Racers().Find(agent.UserId());
  if (!own) return;
  const float mine = own->Value;

  // The gap is negative when the nearest rival is behind. For a bot at 0.6 with rivals at 0.55 and
  // 0.3, gap is -0.05 and lead is 0.55, so it is ahead. With no rivals, gap stays huge and lead
  // stays 0.
  int unfinished = 0;
  float gap = std::numeric_limits<float>::max();
  float lead = 0;
  for (const auto& [userId, racer] : standings->Racers()) {
    if (userId == agent.UserId()) continue;
    if (racer.Value < FinishedValue) ++unfinished;
    if (std::abs(racer.Value - mine) < std::abs(gap)) gap = racer.Value - mine;
    lead = std::max(lead, racer.Value);
  }
  const SpellId sonic = LastBetween(available, SpellId::SonicBlastCommon, SpellId::SonicBlastEpic);
  const SpellId bats = LastBetween(available, SpellId::BatsCommon, SpellId::BatsEpic);
  if (mine <= QuietStart) return;
  const bool ahead = mine > lead;

  SpellId choice = SpellId::None;
  if ((gap > CloseBehind && ahead) || (gap > FarAhead && !ahead)) {
    choice = GetOffensiveSpell(available);
  }
  // For a bot at 0.8 whose best rival is at 0.75 both tests pass, and the support pick replaces
  // the offensive one.
  if ((mine > LateInRace && ahead) || (lead - mine > FarBehindLeader && !ahead)) {
    choice = GetSupportSpell(available);
  }
  SpellId spell = choice;
  if (gap < 0 && sonic != SpellId::None) {
    spell = sonic;
  } else if (bats != SpellId::None && ((lead > LeaderNearEnd && !ahead) || mine < EarlyInRace)) {
    spell = bats;
  }
  // A spell that is not on the support list needs at least two rivals who are still racing.
  if (spell != SpellId::None && (unfinished > 1 || Holds(SupportSpells, spell))) {
    agent.UseSpell(spell);
  }
}

void DebugSpellAction::Act(BasicState& state) {
  MpBotCharacterController& agent = *state.Agent;
  const float timer = agent.LastDebugSpellUsedTimer;
  if (timer > Interval) {
    agent.UseSpell(Spell);
    agent.LastDebugSpellUsedTimer = 0;
  } else {
    agent.LastDebugSpellUsedTimer = timer + Time::Delta();
  }
}

}  // namespace zubo::ZuBoAI
