// The actions that cast a bot's spells in an online race.
#pragma once

#include <vector>

#include "bots/actions/action.h"
#include "models/enums/spell_enums.h"

namespace zubo::ZuBoAI {

// Chooses from the race's standings when to cast which of the bot's available spells.
class UseSpellAction final : public Action {
 public:
  UseSpellAction(std::vector<SpellId> supportSpells, std::vector<SpellId> offensiveSpells)
      : SupportSpells(std::move(supportSpells)), OffensiveSpells(std::move(offensiveSpells)) {}

  void Act(BasicState& state) override;
  // A random one of the available spells that are on the list; None when there is none.
  SpellId GetOffensiveSpell(const std::vector<SpellId>& available) const;
  SpellId GetSupportSpell(const std::vector<SpellId>& available) const;

  std::vector<SpellId> SupportSpells;
  std::vector<SpellId> OffensiveSpells;
};

// Casts one spell at a fixed interval, for trying spells out.
class DebugSpellAction final : public Action {
 public:
  DebugSpellAction(float interval, SpellId spell) : Interval(interval), Spell(spell) {}

  void Act(BasicState& state) override;

  float Interval;
  SpellId Spell;
};

}  // namespace zubo::ZuBoAI
