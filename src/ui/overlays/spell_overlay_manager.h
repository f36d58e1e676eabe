// Flies the spell buttons that the spell-choosing popup leaves behind into the race HUD's row.
#pragma once

#include "foundation/prelude.h"

namespace engine::ui {
class Box;
}

namespace zubo {

class SpellOverlayManager final : public Component {
 public:
  // Between two buttons in the row.
  static constexpr float ButtonSpacing = 15;
  static constexpr float FlightSeconds = 0.5f;

  // Carries every spell button under the overlay, hidden ones too, in tree order.
  void ArrangeButtons();

  // Holds the buttons that are still to fly.
  Handle<Object> SpellOverlay;
  // Where they fly.
  Handle<Object> SpellButtonContainer;

 private:
  friend class RaceHudBuilder;

  // The first button's place.
  Handle<ui::Box> _targetButtonPosition;
  // The row that takes them on arrival.
  Handle<ui::Box> _targetHorizontalLayouter;
};

}  // namespace zubo
