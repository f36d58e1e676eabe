// A spell box in a campaign stage. It draws a spell each time it appears, and casts that on the
// player who collects it.
#pragma once

#include <vector>

#include "race/spell_boxes/spell_box_base.h"

namespace zubo {

class CampaignSpellBox final : public SpellBoxBase {
 public:
  void Collect(int64_t userId) override;

  // None stands for every spell that makes sense without rivals. A single one is always drawn.
  std::vector<zubo::SpellId> PossibleSpells;
  std::vector<zubo::SpellId> ExcludeSpells;

 private:
  void OnEnable() override;

  // `None` when every candidate is excluded: the box is then empty.
  zubo::SpellId ChooseSpell() const;
};

}  // namespace zubo
