// The shapes by which objects collide, trigger and are found by queries.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/convex.h"
#include "engine/physics/follower.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody;
class SolverBody;

// A collider belongs to the Rigidbody of its own object. Without one it goes wherever its object
// is moved, and pushes bodies with the speed of that motion.
class Collider : public Component {
 public:
  bool IsTrigger() const { return _isTrigger; }
  void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }
  Vec2 Offset() const { return _offset; }
  void SetOffset(Vec2 offset);
  Rigidbody* AttachedBody() const;

  // These are in world space and up to date, also while the collider is disabled.
  const Rect& Bounds() const;
  std::span<const Convex> Shapes() const;

  // Gives `target` a solid collider of the same kind, size and offset.
  Collider& CopyShapeTo(Object& target) const;

  // May be set while either is inactive, and holds until one is destroyed.
  void IgnoreCollision(Collider& other, bool isIgnored = true);
  bool Ignores(const Collider& other) const;

  // Without one, the body's material applies, or else the default.
  std::optional<PhysicsMaterial> Material;

 protected:
  void SetLocalShapes(std::span<const Convex> shapes);
  void OnAttach() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ContactTracker;
  friend class Physics;
  friend class Rigidbody;

  virtual Collider& AddTwin(Object& target) const = 0;

  // Enabled, and not on a body whose simulation is off.
  bool IsPresent() const;
  PhysicsMaterial Surface() const;
  void InvalidateShapes();
  void RefreshShapes() const;

  void PrepareStep(TimeSpan poseTime);
  void EnterSolver(std::shared_ptr<SolverBody> body, const Affine& stretch);
  void LeaveSolver();
  void FollowHost(TimeSpan poseTime);

  bool _isTrigger = false;
  Vec2 _offset{};
  Handle<Rigidbody> _body;
  std::vector<Handle<Collider>> _ignored;

  std::vector<Convex> _localShapes;
  mutable std::vector<Convex> _worldShapes;
  mutable Rect _bounds;
  mutable std::optional<uint32_t> _shapesVersion;

  std::shared_ptr<SolverBody> _solverBody;
  bool _ownsSolverBody = false;
  Affine _solverStretch;
  std::optional<uint32_t> _solverVersion;
  Follower _follower;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec2 size = {1, 1}) { SetSize(size); }

  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size);

 private:
  Collider& AddTwin(Object& target) const override;

  Vec2 _size{};
};

class CircleCollider final : public Collider {
 public:
  explicit CircleCollider(float radius = 0.5f) { SetRadius(radius); }

  float Radius() const { return _radius; }
  void SetRadius(float radius);

 private:
  Collider& AddTwin(Object& target) const override;

  float _radius = 0;
};

class PolygonCollider final : public Collider {
 public:
  PolygonCollider() = default;
  explicit PolygonCollider(std::vector<Vec2> points) { SetPoints(std::move(points)); }

  const std::vector<Vec2>& Points() const { return _points; }
  // The outline may be concave. One that crosses itself or is flat is reported as a fault, and
  // collides with nothing.
  void SetPoints(std::vector<Vec2> points);

 private:
  Collider& AddTwin(Object& target) const override;

  std::vector<Vec2> _points;
};

}  // namespace engine
