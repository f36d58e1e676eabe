// An obstacle that racers slide on and ropes wrap round.
#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "foundation/prelude.h"

namespace zubo {

// It also leaves the bots something to see: solid margins round its fires, and over the joints
// with its deadly neighbours. These collide with nothing.
class Block final : public Component {
 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  Routine BuildJointColliders();

  Handle<Collider> _collider;
  std::vector<Handle<Object>> _jointColliders;
};

}  // namespace zubo
