/*
 * Takes the spell buttons out of the overlay, flies each to its place beside the target, and on
 * landing hands it to the row's layout and makes it clickable.
 */
#include "ui/overlays/spell_overlay_manager.h"

#include "engine/ui/ui.h"
#include "match_ui/online/race_hud/spell_button.h"

namespace zubo {

void SpellOverlayManager::ArrangeButtons() {
  if (!SpellOverlay) return;
  const std::vector<SpellButton*> buttons =
      SpellOverlay->FindAllInChildren<SpellButton>(Search::All);
  if (buttons.empty()) return;

  // The target is given in the flight's own space, wherever the HUD has put it.
  ui::Box& container = ui::BoxOf(*SpellButtonContainer);
  const Vec2 target = container.Host().WorldToLocal(_targetButtonPosition->Host().Position());
  for (size_t i = 0; i < buttons.size(); ++i) {
    SpellButton& button = *buttons[i];
    ui::Box& box = ui::BoxOf(button);
    // Keeping the world position lets the flight start where the button already stands on screen.
    button.Host().SetParent(&container.Host(), Keep::World);
    const float step =
        (box.Width() + ButtonSpacing) * static_cast<float>(i) * button.Host().LocalScale().x;
    // Either object may be destroyed during the flight, so the callback holds handles and does
    // nothing once one is empty.
    const Handle<SpellButton> flying = button;
    const Handle<ui::Box> row = _targetHorizontalLayouter;
    // Later buttons land further left: with width 100, spacing 15 and scale 1, the third stops 230
    // short of the target.
    Tween::MoveAnchored(box, {target.x - step, target.y}, FlightSeconds)
        .Ease(Ease::OutCirc)
        .OnComplete(this, [flying, row] {
          if (!flying || !row) return;
          flying->Button().Host().SetParent(&row->Host());
          flying->Button().SetInteractable(true);
        });
  }
}

}  // namespace zubo
