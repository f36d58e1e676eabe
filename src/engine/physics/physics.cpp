#include "engine/physics/physics.h"

#include "engine/core/time.h"
#include "engine/physics/distance_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/solver.h"
#include "engine/scene/object.h"

namespace engine {

Physics::Physics() : _poseTime(Time::Game()) {
  constexpr size_t ExpectedJoints = 32;
  _collidingLayers.fill(LayerMask::All());
  _joints.reserve(ExpectedJoints);
}

Vec2 Physics::Gravity() { return GetSystem<Physics>()._gravity; }

void Physics::SetGravity(Vec2 gravity) { GetSystem<Physics>()._gravity = gravity; }

void Physics::SetLayersCollide(Layer layer, LayerMask others, bool doCollide) {
  const auto change = [doCollide](LayerMask& row, LayerMask layers) {
    row = doCollide ? row | layers : row & ~layers;
  };
  auto& rows = GetSystem<Physics>()._collidingLayers;
  change(rows.at(static_cast<size_t>(layer)), others);
  for (size_t other = 0; other < rows.size(); ++other) {
    if (others.Contains(static_cast<Layer>(other))) change(rows[other], layer);
  }
}

bool Physics::DoLayersCollide(Layer first, Layer second) {
  return GetSystem<Physics>()._collidingLayers.at(static_cast<size_t>(first)).Contains(second);
}

bool Physics::CanMeet(const Collider& first, const Collider& second) {
  return &first.Host() != &second.Host() && first.IsPresent() && second.IsPresent() &&
         DoLayersCollide(first.Host().Layer(), second.Host().Layer()) && !first.Ignores(second);
}

void Physics::Run(Phase phase) {
  switch (phase) {
    case Phase::Solve: Step(); break;
    // Twice, since the frame's callbacks may teleport a body.
    case Phase::AfterSteps:
    case Phase::Poses:
      for (Rigidbody* body : _bodies) body->Interpolate(Time::StepBlend());
      break;
    // What moves a solid collider in the simulation is a tween in steps, which gives the pose as
    // of the end of the last step.
    case Phase::StepTweens: _poseTime = Time::Game() - Time::Step; break;
    case Phase::Tweens: _poseTime = Time::Game(); break;
    default: break;
  }
}

void Physics::Remove(Collider& collider) {
  std::erase(_colliders, &collider);
  _contacts.Break(collider);
}

std::shared_ptr<SolverBody> Physics::MakeSolverBody() {
  std::shared_ptr<Solver> solver = _solver.lock();
  if (!solver) {
    solver = std::make_shared<Solver>(std::bind_front(&Physics::OnContact, this));
    _solver = solver;
  }
  return std::make_shared<SolverBody>(std::move(solver));
}

std::optional<PhysicsMaterial> Physics::OnContact(const SolverContact& contact) {
  if (!CanMeet(contact.First, contact.Second)) return std::nullopt;
  _contacts.RecordCollision(contact);
  const PhysicsMaterial first = contact.First.Surface();
  const PhysicsMaterial second = contact.Second.Surface();
  return PhysicsMaterial{std::sqrt(first.Friction * second.Friction),
                         std::max(first.Bounciness, second.Bounciness)};
}

void Physics::Step() {
  _contacts.BeginStep();
  for (Collider* collider : _colliders) collider->PrepareStep(_poseTime);
  if (const std::shared_ptr<Solver> solver = _solver.lock()) {
    for (Rigidbody* body : _bodies) body->PrepareStep(_gravity);
    for (DistanceJoint* joint : _joints) joint->PrepareStep(*solver, _poseTime);
    solver->Step(Time::StepSeconds);
    for (Rigidbody* body : _bodies) body->FinishStep();
    for (DistanceJoint* joint : _joints) joint->FinishStep();
  }
  _contacts.FindTriggers(_colliders);
  _contacts.Deliver();
}

}  // namespace engine
