/*
 * Chooses the spell of a campaign box whenever it is enabled, and casts it when the box is
 * collected. The base class supplies the pictures, the sound and the hiding.
 */
#include "race/spell_boxes/campaign_spell_box.h"

#include "race/level/level_data.h"
#include "race/race_context.h"

namespace zubo {
namespace {

using enum SpellId;

constexpr std::array SpellsNotInCampaign{LightningCommon,  LightningRare,  LightningEpic,
                                         SonicBlastCommon, SonicBlastRare, SonicBlastEpic,
                                         ShieldCommon,     ShieldRare,     ShieldEpic};

std::vector<SpellId> Without(std::span<const SpellId> spells, std::span<const SpellId> excluded) {
  std::vector<SpellId> rest;
  for (const SpellId spell : spells) {
    // Also drops repeats and keeps the order: A, B, A without B leaves a single A.
    if (std::ranges::count(excluded, spell) + std::ranges::count(rest, spell) == 0) {
      rest.push_back(spell);
    }
  }
  return rest;
}

}  // namespace

void CampaignSpellBox::OnEnable() {
  // Must come before the base's OnEnable, which picks the pictures from SpellId.
  SpellId = ChooseSpell();
  if (auto* level = Host().FindInParents<CampaignLevelData>()) level->RegisterSpellBox(*this);
  SpellBoxBase::OnEnable();
}

SpellId CampaignSpellBox::ChooseSpell() const {
  if (PossibleSpells.size() == 1) return PossibleSpells.front();
  std::vector<zubo::SpellId> spells = PossibleSpells;
  // Only this default list is cleared of SpellsNotInCampaign; a level that names its spells may
  // include them.
  if (spells.empty())
    spells = Without(RaceSession::Current().Config().Spells.Keys(), SpellsNotInCampaign);
  if (!ExcludeSpells.empty()) spells = Without(spells, ExcludeSpells);
  return spells.empty() ? None : Random::Shared().Pick(spells);
}

void CampaignSpellBox::Collect(int64_t userId) {
  SpellBoxBase::Collect(userId);
  // An empty box still hides and raises its event, but casts nothing.
  if (SpellId != None) RaceMatch::Current().UseCampaignSpell(SpellId);
}

}  // namespace zubo
