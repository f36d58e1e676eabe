// Lets physics move an object. Bodies never turn by themselves and never sleep.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/physics/collision.h"
#include "engine/scene/component.h"

namespace engine {

class SolverBody;

// A kinematic body keeps its velocity and meets only triggers and dynamic bodies.
enum class BodyType : uint8_t { Dynamic, Kinematic };

// The body is wherever its object is: moving the object teleports it, and sweeps through nothing.
// It is drawn between its last two steps, at `Object::DrawPosition`.
class Rigidbody final : public Component {
 public:
  explicit Rigidbody(BodyType type = BodyType::Dynamic) : Type(type) {}

  Vec2 Position() const;
  void SetPosition(Vec2 position);
  // A small correction that is no teleport: the body is still drawn between its last two steps.
  void Nudge(Vec2 position);
  // Acts during the next step.
  void AddForce(Vec2 force) { _force += force; }
  void AddImpulse(Vec2 impulse);

  // With its simulation off, a body stands still and its colliders are out of the world.
  bool IsSimulated() const { return IsActiveAndEnabled(); }
  void SetSimulated(bool isSimulated) { SetEnabled(isSimulated); }

  BodyType Type;
  Vec2 Velocity{};
  float Mass = 1;
  float GravityScale = 1;
  // For those of its colliders that have none.
  std::optional<PhysicsMaterial> Material;

 private:
  friend class Collider;
  friend class ContactTracker;
  friend class DistanceJoint;
  friend class Physics;

  void OnAttach() override;
  void OnEnable() override;
  void OnDisable() override;

  void PrepareStep(Vec2 gravity);
  void FinishStep();
  // Moves the body on from where the step left it, as if the step had.
  void Shift(Vec2 offset);
  bool WasTeleported() const { return Position() != _solvedPosition; }
  void Interpolate(float blend);

  std::shared_ptr<SolverBody> _solverBody;
  Vec2 _force{};
  Vec2 _solvedPosition{};
  // How far the last step took it.
  Vec2 _motion{};
};

}  // namespace engine
