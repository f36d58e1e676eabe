// Holds a body at a distance from this object, like a taut rope.
#pragma once

#include <optional>

#include "engine/physics/follower.h"
#include "engine/physics/rigidbody.h"

namespace engine {

class Solver;

// The joint's own end needs no body, and goes wherever its object is moved.
class DistanceJoint final : public Component {
 public:
  // All of these may change at any time.
  Handle<Rigidbody> ConnectedBody;
  float Distance = 1;
  // How fast the body is brought to a new distance, in units a second. It gains no velocity.
  float ReelSpeed = Infinity;

 private:
  friend class Physics;

  void OnEnable() override;
  void OnDisable() override;

  void PrepareStep(Solver& solver, TimeSpan poseTime);
  void FinishStep();

  Follower _follower;
  // From the anchor to the body, while a step is being solved.
  std::optional<Vec2> _arm;
};

}  // namespace engine
