#include "race/layers.h"

#include "engine/physics/physics.h"
#include "race/character/swing_tuning.h"

namespace zubo {

void ConfigureRacePhysics() {
  Physics::SetGravity({0, -SwingTuning::Gravity});

  // Only racers and ropes move by physics, and they meet the level but never each other.
  const LayerMask level{Layers::Default, Layers::Obstacle, Layers::BatSpell, Layers::BatsLayer};
  for (int layer = 0; layer < LayerCount; ++layer) {
    Physics::SetLayersCollide(static_cast<Layer>(layer), LayerMask::All(), false);
  }
  Physics::SetLayersCollide(Layers::Rope, level, true);
  for (int slot = 0; slot < Layers::RacerCount; ++slot) {
    Physics::SetLayersCollide(Layers::Racer(slot), level, true);
  }
}

}  // namespace zubo
