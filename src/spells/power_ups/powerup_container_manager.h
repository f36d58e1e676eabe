// The bar of power-up buttons. It keeps to the side away from the player's hand, and sizes its
// buttons by the width of the screen.
#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace engine::ui {
class Box;
}

namespace zubo {

class PowerUpEntry;

class PowerupContainerManager final : public Component {
 public:
  static constexpr float InitialCellWidth = 120;
  // The side of one button's cell, worked out each time a bar is enabled.
  static inline float CellWith = InitialCellWidth;

  // Adds the bar, with a button named "KINDButton" for each kind, to the bottom edge of `parent`.
  // The HUD shows the entries that the stage offers, and gives the bar its width.
  static PowerupContainerManager& Build(Object& parent);

  void SetHandOrientation(bool leftHanded);
  void ResetCells(float size);

  std::vector<Handle<PowerUpEntry>> Entries;

 private:
  // Where the bar lies across its parent.
  struct Side {
    float AnchorMin = 0;
    float AnchorMax = 0;
    float Pivot = 0;
    float Position = 0;
  };

  void OnCreate() override;
  void OnEnable() override;

  Side _leftHanded;
};

}  // namespace zubo
