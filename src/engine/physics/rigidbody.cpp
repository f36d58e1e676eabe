/*
 * Carries a body's state between its object and the solver. Each step copies the object's place,
 * velocity and forces in, then reads the result back and remembers the solved position. A later
 * difference from that position means that the object was teleported, which turns off the
 * smoothing of its drawing.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/solver.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// The solver leaves a trace of speed in a body at rest, which the game must see as exactly 0.
float WithoutTrace(float speed) {
  constexpr float RestingSpeed = 1e-3f;
  return std::abs(speed) < RestingSpeed ? 0 : speed;
}

}  // namespace

Vec2 Rigidbody::Position() const { return Host().Position(); }

void Rigidbody::SetPosition(Vec2 position) { Host().SetPosition(position); }

void Rigidbody::Nudge(Vec2 position) {
  // Must be read before the move, which would itself look like a teleport. An earlier teleport
  // stays one.
  const bool wasTeleported = WasTeleported();
  SetPosition(position);
  if (!wasTeleported) _solvedPosition = Position();
}

void Rigidbody::AddImpulse(Vec2 impulse) {
  if (Type == BodyType::Dynamic) Velocity += impulse / Mass;
}

void Rigidbody::OnAttach() {
  for (Collider* collider : Host().FindAll<Collider>()) collider->_body = this;
}

void Rigidbody::OnEnable() {
  auto& physics = GetSystem<Physics>();
  _solverBody = physics.MakeSolverBody();
  physics.Add(*this);
}

void Rigidbody::OnDisable() {
  GetSystem<Physics>().Remove(*this);
  _solverBody.reset();
  _force = {};
  _motion = {};
  Host().SetDrawOffset({});
}

void Rigidbody::PrepareStep(Vec2 gravity) {
  using Kind = SolverBody::Kind;
  _solverBody->SetKind(Type == BodyType::Dynamic ? Kind::Dynamic : Kind::Kinematic);
  _solverBody->SetMass(Mass);
  _solverBody->Place(Host().WorldTransform());
  _solverBody->SetVelocity(Velocity);
  // The gathered force is emptied so that it acts for one step. Gravity is multiplied by the mass
  // because the solver divides by it again.
  _solverBody->AddForce(std::exchange(_force, {}) + gravity * GravityScale * Mass);
}

void Rigidbody::FinishStep() {
  const Vec2 velocity = _solverBody->Velocity();
  Velocity = {WithoutTrace(velocity.x), WithoutTrace(velocity.y)};
  _motion = _solverBody->Position() - Position();
  if (_motion != Vec2()) SetPosition(_solverBody->Position());
  _solvedPosition = Position();
}

void Rigidbody::Shift(Vec2 offset) {
  SetPosition(Position() + offset);
  _motion += offset;
  _solvedPosition = Position();
}

void Rigidbody::Interpolate(float blend) {
  // With a motion of 2, a blend of 0.25 draws the body 1.5 behind its place, and a blend of 1
  // exactly on it.
  Host().SetDrawOffset(WasTeleported() ? Vec2() : _motion * (blend - 1));
}

}  // namespace engine
