// The only door to Box2D's world. Internal to the physics folder.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/physics/collision.h"
#include "engine/physics/convex.h"

class b2Body;  // NOLINT(readability-identifier-naming)

namespace engine {

// Two solid shapes that touch, seen from the first.
struct SolverContact {
  Collider& First;
  Collider& Second;
  Vec2 RelativeVelocity{};
  ContactPoints Points;
};

class SolverBody;

class Solver {
 public:
  // Answers the surface on which the two meet, or nothing to let them pass through each other.
  using ContactHandler = std::function<std::optional<PhysicsMaterial>(const SolverContact&)>;

  explicit Solver(ContactHandler handler);
  ~Solver();

  // Keeps a body at a distance from a moving point during the next step only.
  void Tether(SolverBody& body, Vec2 anchor, Vec2 anchorVelocity, float distance);
  void Step(float seconds);

 private:
  friend class SolverBody;
  class World;

  std::unique_ptr<World> _world;
};

// A body in the solver. The bodies own the solver together, so each level starts with a fresh one
// and runs the same whatever was played before it.
class SolverBody {
 public:
  enum class Kind : uint8_t { Static, Kinematic, Dynamic };

  explicit SolverBody(std::shared_ptr<Solver> solver);
  SolverBody(const SolverBody&) = delete;
  SolverBody& operator=(const SolverBody&) = delete;
  ~SolverBody();

  // Shapes too thin for the solver are left out.
  void AddShape(Collider& collider, const Convex& shape);
  void RemoveShapes(const Collider& collider);

  void SetKind(Kind kind);
  // Bodies never turn by themselves, so they have no inertia.
  void SetMass(float mass);
  // Takes the position and the turn; the stretch is in the shapes.
  void Place(const Affine& transform);
  void SetVelocity(Vec2 velocity, float degreesPerSecond = 0);
  void AddForce(Vec2 force);

  Vec2 Position() const;
  Vec2 Velocity() const;

 private:
  friend class Solver;

  std::shared_ptr<Solver> _solver;
  b2Body* _body;
};

}  // namespace engine
