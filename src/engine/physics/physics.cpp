#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/distance_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/solver.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// The solver's contacts leave a body a few thousandths deep at most. Anything deeper, it parts
// piece by piece, each along its own shortest way out, and pieces of one concave collider push a
// body that lies across their seam in opposite directions, where it stays for good.
constexpr float DeepestOverlap = 0.05f;
// What is deeper than this in solid ground is not freed, but left to the solver.
constexpr float FarthestPush = 2;
constexpr size_t MostNearbyPieces = 48;
constexpr size_t MostBodyShapes = 4;
constexpr int MostFollowingPieces = 8;

}  // namespace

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

// Moves a dynamic body that lies deep in solid ground out of all of it at once, the shortest of
// the ways along the edges' normals, and takes away the speed that it had into the ground.
void Physics::FreeFromSolids(Rigidbody& body) {
  if (body.Type != BodyType::Dynamic || !body.IsSimulated()) return;
  std::array<const Convex*, MostBodyShapes> ownShapes{};
  std::array<const Collider*, MostBodyShapes> ownColliders{};
  size_t ownCount = 0;
  Rect bounds{body.Position(), body.Position()};
  for (const Collider* collider : _colliders) {
    if (collider->_body != &body || collider->IsTrigger() || !collider->IsPresent()) continue;
    for (const Convex& shape : collider->Shapes()) {
      if (ownCount == ownShapes.size()) break;
      ownColliders[ownCount] = collider;
      ownShapes[ownCount++] = &shape;
      bounds = bounds.Including(shape.Bounds().Min).Including(shape.Bounds().Max);
    }
  }
  if (ownCount == 0) return;
  const Rect reach = bounds.Expanded(Vec2(FarthestPush));
  std::array<const Convex*, MostNearbyPieces> pieces{};
  size_t pieceCount = 0;
  float deepest = 0;
  for (const Collider* other : _colliders) {
    if (other->_body || other->IsTrigger() || !other->Bounds().Overlaps(reach)) continue;
    const bool canMeet =
        std::ranges::any_of(std::span(ownColliders).first(ownCount),
                            [&](const Collider* own) { return CanMeet(*own, *other); });
    if (!canMeet) continue;
    for (const Convex& piece : other->Shapes()) {
      if (pieceCount == pieces.size() || !piece.Bounds().Overlaps(reach)) continue;
      pieces[pieceCount++] = &piece;
      for (const Convex* own : std::span(ownShapes).first(ownCount)) {
        deepest = std::max(deepest, OverlapDepth(*own, piece));
      }
    }
  }
  if (deepest <= DeepestOverlap) return;

  const std::span<const Convex* const> near = std::span(pieces).first(pieceCount);
  const std::span<const Convex* const> own = std::span(ownShapes).first(ownCount);
  // Along one direction, clears whatever the body would still meet, step by step.
  const auto pushAlong = [&](Vec2 direction) {
    float push = 0;
    for (int round = 0; round < MostFollowingPieces; ++round) {
      bool isClear = true;
      for (const Convex* shape : own) {
        const Convex moved = shape->Transformed(Affine{.Origin = direction * push});
        for (const Convex* piece : near) {
          if (OverlapDepth(moved, *piece) <= 0) continue;
          isClear = false;
          // Cast back from beyond the piece, the body leaves it where the cast meets it.
          const Convex beyond = shape->Transformed(Affine{.Origin = direction * FarthestPush});
          const std::optional<Impact> exit = CastShape(beyond, -direction, FarthestPush, *piece);
          push =
              std::max(push, exit && exit->Distance > 0 ? FarthestPush - exit->Distance : Infinity);
        }
      }
      if (isClear) return push;
      if (push > FarthestPush) break;
    }
    return Infinity;
  };
  float shortest = Infinity;
  Vec2 way{};
  std::array<Vec2, MaxConvexVertices> normals{};
  const auto tryEach = [&](const Convex& shape, float sign) {
    for (const Vec2& normal : EdgeNormals(shape, normals)) {
      const float push = pushAlong(normal * sign);
      if (push < shortest) {
        shortest = push;
        way = normal * sign;
      }
    }
  };
  for (const Convex* shape : own) tryEach(*shape, -1);
  for (const Convex* piece : near) {
    if (std::ranges::any_of(
            own, [&](const Convex* shape) { return OverlapDepth(*shape, *piece) > 0; })) {
      tryEach(*piece, 1);
    }
  }
  if (shortest > FarthestPush) return;
  body.Shift(way * shortest);
  body.Velocity -= way * std::min(Dot(body.Velocity, way), 0.f);
}

void Physics::Step() {
  _contacts.BeginStep();
  for (Collider* collider : _colliders) collider->PrepareStep(_poseTime);
  if (const std::shared_ptr<Solver> solver = _solver.lock()) {
    for (Rigidbody* body : _bodies) body->PrepareStep(_gravity);
    for (DistanceJoint* joint : _joints) joint->PrepareStep(*solver, _poseTime);
    solver->Step(Time::StepSeconds);
    for (Rigidbody* body : _bodies) body->FinishStep();
    for (Rigidbody* body : _bodies) FreeFromSolids(*body);
    for (DistanceJoint* joint : _joints) joint->FinishStep();
  }
  _contacts.FindTriggers(_colliders);
  _contacts.Deliver();
}

}  // namespace engine
