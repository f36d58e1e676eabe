/*
 * Builds the dial from stacked discs, and the row that holds the dials.
 */
#include "spells/timers/spell_effect_time_circle.h"
#include "spells/timers/spell_effect_time_container_manager.h"
#include "ui/kit/kit.h"

namespace zubo {

using namespace kit;

SpellEffectTimeCircle& SpellEffectTimeCircle::Build(Object& parent) {
  ui::Image& rim = AddIcon(parent, "SpellEffectTimeCircle", "ui/disc", 116);
  rim.SetTint(Palette::Ink);
  // Hidden before the component is added, so the dial is first enabled when a spell is assigned.
  rim.Host().SetActive(false);

  auto& circle = rim.Host().Add<SpellEffectTimeCircle>();
  circle._fill = AddIcon(rim, "Fill", "ui/disc", 106);
  circle._fill->Fill = ui::FillDirection::Clockwise;
  // Covers the middle of the 106 wide fill, which leaves a ring (106 - 82) / 2 = 12 wide to empty.
  AddIcon(rim, "Hub", "ui/disc", 82).SetTint(Palette::Ink);
  circle._darkPart = AddIcon(rim, "Face", "ui/disc", 76);
  circle._spellIcon = AddIcon(rim, "Icon", "", 68);
  return circle;
}

SpellEffectTimeContainerManager& SpellEffectTimeContainerManager::Build(Object& anchor) {
  return ui::AddRow(anchor, "SpellEffectTimeContainer", 12)
      .Host()
      .Add<SpellEffectTimeContainerManager>();
}

}  // namespace zubo
