/*
 * Keeps each collider's shapes in three forms: local ones as set, world ones for queries, and
 * those handed to the solver. World shapes are rebuilt lazily when the host's transform version
 * differs from the cached one. `PrepareStep` brings the solver up to date: shapes join the
 * Rigidbody's solver body, or one that the collider makes for itself and moves along with its
 * host. Changing a shape or offset drops both derived forms, and the next query or step builds
 * them again.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/solver.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// What is left of a transform once its position and its turn are taken out.
Affine StretchOf(const Affine& transform) {
  // Measures Y along and across the direction of X. A quarter turn with scales 2 and 3 has X (0,
  // 2) and Y (-3, 0), and comes out as X (2, 0) and Y (0, 3).
  const Vec2 right = Normalized(transform.X);
  return {{Length(transform.X), 0}, {Dot(right, transform.Y), Cross(right, transform.Y)}, {}};
}

bool IsSameStretch(const Affine& first, const Affine& second) {
  // Taking the turn out leaves rounding errors; an exact comparison would rebuild the solver's
  // shapes for a mere rotation.
  constexpr float Tolerance = 1e-4f;
  return Distance(first.X, second.X) < Tolerance && Distance(first.Y, second.Y) < Tolerance;
}

}  // namespace

void Collider::SetOffset(Vec2 offset) {
  _offset = offset;
  InvalidateShapes();
}

Rigidbody* Collider::AttachedBody() const { return _body.Get(); }

const Rect& Collider::Bounds() const {
  RefreshShapes();
  return _bounds;
}

// The span looks into the cache, so use it before the collider moves or changes shape.
std::span<const Convex> Collider::Shapes() const {
  RefreshShapes();
  return _worldShapes;
}

// Only size or outline and offset go over; the material and the ignored colliders stay behind.
Collider& Collider::CopyShapeTo(Object& target) const {
  Collider& twin = AddTwin(target);
  twin.SetOffset(_offset);
  return twin;
}

void Collider::IgnoreCollision(Collider& other, bool isIgnored) {
  // Both sides keep an entry, since `Ignores` looks only at its own list. Erasing first prevents
  // duplicates on repeated calls and clears out handles whose collider is gone.
  for (const auto& [one, another] : {std::pair(this, &other), std::pair(&other, this)}) {
    std::erase_if(one->_ignored, [&](const auto& entry) { return !entry || entry == another; });
    if (isIgnored) one->_ignored.emplace_back(another);
  }
}

bool Collider::Ignores(const Collider& other) const {
  return std::ranges::any_of(_ignored, [&](const auto& entry) { return entry == &other; });
}

void Collider::SetLocalShapes(std::span<const Convex> shapes) {
  _localShapes.assign(shapes.begin(), shapes.end());
  // `RefreshShapes` writes by index, so the two lists must have the same length.
  _worldShapes.resize(shapes.size());
  InvalidateShapes();
}

void Collider::OnAttach() { _body = Host().Find<Rigidbody>(); }

void Collider::OnEnable() { GetSystem<Physics>().Add(*this); }

void Collider::OnDisable() {
  LeaveSolver();
  GetSystem<Physics>().Remove(*this);
}

bool Collider::IsPresent() const {
  return IsActiveAndEnabled() && (!_body || _body->IsSimulated());
}

PhysicsMaterial Collider::Surface() const {
  return Material.value_or(_body ? _body->Material.value_or(PhysicsMaterial()) : PhysicsMaterial());
}

void Collider::InvalidateShapes() {
  _shapesVersion.reset();
  LeaveSolver();
}

void Collider::RefreshShapes() const {
  const uint32_t version = Host().TransformVersion();
  // An empty version equals no number, so an invalidated cache is rebuilt even if the host has not
  // moved.
  if (std::exchange(_shapesVersion, version) == version) return;
  const Affine transform = Host().WorldTransform() * Affine{.Origin = _offset};
  _bounds = {transform.Origin, transform.Origin};
  for (size_t index = 0; index < _localShapes.size(); ++index) {
    _worldShapes[index] = _localShapes[index].Transformed(transform);
    const Rect piece = _worldShapes[index].Bounds();
    // The first piece replaces the starting point rather than growing from it: a shape from 5 to 6
    // would otherwise get bounds from 0 to 6. With no shapes, the bounds stay that point.
    _bounds = index == 0 ? piece : _bounds.Including(piece.Min).Including(piece.Max);
  }
}

void Collider::PrepareStep(TimeSpan poseTime) {
  if (_isTrigger || !IsPresent()) {
    LeaveSolver();
    return;
  }
  // Catches a body that was gained, lost or given another solver body. It must precede the version
  // check: leaving clears `_solverVersion`, which makes the code below enter again.
  if (_body ? _solverBody != _body->_solverBody : !_ownsSolverBody) LeaveSolver();
  const uint32_t version = Host().TransformVersion();
  if (std::exchange(_solverVersion, version) != version) {
    const Affine stretch = StretchOf(Host().WorldTransform());
    if (!_solverBody) {
      EnterSolver(_body ? _body->_solverBody : GetSystem<Physics>().MakeSolverBody(), stretch);
    } else if (!IsSameStretch(stretch, _solverStretch)) {
      // Position and turn belong to the solver body, so only a new stretch needs new shapes.
      // Swapping them in place keeps the body and the motion observed so far.
      _solverBody->RemoveShapes(*this);
      EnterSolver(_solverBody, stretch);
    }
  }
  // Runs even when the transform is unchanged, because a stop shows only in time passing.
  if (_ownsSolverBody) FollowHost(poseTime);
}

void Collider::EnterSolver(std::shared_ptr<SolverBody> body, const Affine& stretch) {
  _solverBody = std::move(body);
  _ownsSolverBody = !_body;
  _solverStretch = stretch;
  if (_ownsSolverBody) _solverBody->Place(Host().WorldTransform());
  for (const Convex& shape : _localShapes) {
    // The offset is applied before the stretch and so scales with it: offset (1, 0) under a
    // stretch of 2 puts the shape at (2, 0).
    _solverBody->AddShape(*this, shape.Transformed(stretch * Affine{.Origin = _offset}));
  }
}

void Collider::LeaveSolver() {
  if (!_solverBody) return;
  // A Rigidbody's solver body can outlive this membership, so the shapes must be taken off before
  // the pointer is dropped.
  _solverBody->RemoveShapes(*this);
  _solverBody.reset();
  _ownsSolverBody = false;
  _solverVersion.reset();
  _follower = {};
}

// The body stays static, which costs the solver nothing, until it is first seen to move.
void Collider::FollowHost(TimeSpan poseTime) {
  const Affine& transform = Host().WorldTransform();
  // Read before `Observe`, which may change the answer.
  const bool wasMoving = _follower.IsMoving();
  const Follower::Change change = _follower.Observe(transform, poseTime);
  // Time alone matters only to a host that was moving: its velocity may have changed though its
  // pose has not.
  if (change == Follower::Change::None || (change == Follower::Change::Time && !wasMoving)) return;
  if (_follower.IsMoving()) _solverBody->SetKind(SolverBody::Kind::Kinematic);
  _solverBody->Place(transform);
  _solverBody->SetVelocity(_follower.Velocity(), _follower.DegreesPerSecond());
}

void BoxCollider::SetSize(Vec2 size) {
  _size = size;
  SetLocalShapes(std::array{Convex::Box({}, size)});
}

Collider& BoxCollider::AddTwin(Object& target) const { return target.Add<BoxCollider>(_size); }

void CircleCollider::SetRadius(float radius) {
  _radius = radius;
  SetLocalShapes(std::array{Convex::Circle({}, radius)});
}

Collider& CircleCollider::AddTwin(Object& target) const {
  return target.Add<CircleCollider>(_radius);
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
  _points = std::move(points);
  std::vector<Convex> shapes;
  for (const auto& piece : SplitIntoConvex(_points)) shapes.push_back(Convex::Polygon(piece));
  // Having no points is no fault. Either way the empty list is set below, so an earlier outline
  // does not linger.
  if (shapes.empty() && !_points.empty()) {
    ReportFault("A collider's outline of {} points is flat or crosses itself", _points.size());
  }
  SetLocalShapes(shapes);
}

Collider& PolygonCollider::AddTwin(Object& target) const {
  return target.Add<PolygonCollider>(_points);
}

}  // namespace engine
