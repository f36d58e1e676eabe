/*
 * Deals a bot its random spells, spends their charges and keeps a cooldown for those in its slots.
 * SelectSpells starts both maps afresh and fills the slots through AddSpell. UseSpell then takes a
 * charge and starts a cooldown, and AvailableSpells leaves the spell out until TickCooldownTimers
 * has run that cooldown down.
 */
#include "bots/mp_bot_character_controller.h"
#include "models/catalogue/spell_drops.h"
#include "race/race_context.h"

namespace zubo {
namespace {

bool IsBatsSpell(SpellId spell) {
  return spell == SpellId::BatsCommon || spell == SpellId::BatsRare || spell == SpellId::BatsEpic;
}

Rarity DrawRarity(int highest) {
  return static_cast<Rarity>(Random::Shared().Range(0, highest + 1));
}

}  // namespace

// A bat spell is drawn again among the lower rarities: a bot's bats come seldom and small.
void MpBotCharacterController::SelectSpells() {
  _spellSlots = {};
  _spellCooldowns = {};
  _hasSpellMaps = true;
  for (int slot = 0; slot < MaxSpellSlots; ++slot) {
    const Rarity container = DrawRarity(2);
    const Rarity card = DrawRarity(2);
    SpellId spell = SpellHelpers::ChooseRandomSpellCard(RaceSession::Current().Config().Spells,
                                                        container, card);
    // The second draw is not checked again: whatever it gives is kept.
    if (IsBatsSpell(spell)) {
      const Rarity lowContainer = DrawRarity(1);
      const Rarity lowCard = DrawRarity(1);
      spell = SpellHelpers::ChooseRandomSpellCard(RaceSession::Current().Config().Spells,
                                                  lowContainer, lowCard);
    }
    // Two slots may draw the same spell; AddSpell then adds up the charges in one entry, and the
    // bot starts with one kind of spell.
    AddSpell(spell, Random::Shared().Range(1, 3));
  }
}

bool MpBotCharacterController::AddSpell(SpellId spell, int32_t count) {
  if (int32_t* charges = _spellSlots.Find(spell)) {
    *charges += count;
    return true;
  }
  // The limit counts kinds of spell, not charges, so it comes after the lookup: a held spell still
  // gains charges when the slots are full.
  if (_spellSlots.size() >= MaxSpellSlots) return false;
  _spellSlots.Add(spell, count);
  return true;
}

bool MpBotCharacterController::UseSpell(SpellId spell) {
  if (_spellCooldowns.Contains(spell)) return false;
  const bool held = !_hasSpellMaps || _spellSlots.Contains(spell);
  // A spell outside the slots is cast as well, but costs no charge and starts no cooldown.
  RaceSession::Current().UseSpell(spell, UserId());
  if (held && _hasSpellMaps) {
    // With 2 charges, the first use leaves 1 and the second leaves 0, which frees the slot for
    // another spell.
    if (int32_t* charges = _spellSlots.Find(spell); charges && --*charges <= 0) {
      _spellSlots.Remove(spell);
    }
    const Spell* const config = RaceSession::Current().Config().Spells.Find(spell);
    _spellCooldowns[spell] = config ? config->Cooldown : 0;
  }
  if (IsBatsSpell(spell)) {
    _log.Debug(fmt::format("Bat spell used by {}, From crate: {}", UserId(), held));
  }
  return true;
}

void MpBotCharacterController::TickCooldownTimers(float seconds) {
  for (auto& [spell, left] : _spellCooldowns) left -= seconds;
  // Removal waits until the loop is done, so the map does not change under it. An entry at exactly
  // 0 stays, so even a cooldown of 0 blocks the spell until the next tick.
  _spellCooldowns.RemoveIf([](float left) { return left < 0; });
}

std::vector<SpellId> MpBotCharacterController::AvailableSpells() const {
  std::vector<SpellId> available;
  for (const auto& [spell, charges] : _spellSlots) {
    if (!_spellCooldowns.Contains(spell)) available.push_back(spell);
  }
  return available;
}

}  // namespace zubo
