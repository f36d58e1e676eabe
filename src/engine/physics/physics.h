// The physical world: its settings, its step and the questions that can be put to it.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/system.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_tracker.h"
#include "engine/scene/layer.h"

namespace engine {

class DistanceJoint;
class Solver;

struct CastHit {
  engine::Collider* Collider = nullptr;
  Vec2 Point{};
  Vec2 Normal{};
  float Distance = 0;
  // Where the centre of the cast shape is as it hits. For a ray, the same as `Point`.
  Vec2 Centroid{};
};

// Whether an overlap test also finds triggers.
enum class Triggers : uint8_t { Skip, Include };

class Physics final : public System {
 public:
  Physics();

  static Vec2 Gravity();
  static void SetGravity(Vec2 gravity);

  // At first all layers collide with each other. A change also ends the contacts that exist.
  static void SetLayersCollide(Layer layer, LayerMask others, bool doCollide);
  static bool DoLayersCollide(Layer first, Layer second);
  // Whether layers, ignored pairs and activity let the two collide or trigger.
  static bool CanMeet(const Collider& first, const Collider& second);

  // Queries see every object where it is now. Casts skip triggers, hit each collider once, and hit
  // one that they start in at distance 0. A direction may have any length, and a distance may be
  // `Infinity`. The `...All` forms fill `hits`, nearest first, and so need not allocate.
  static std::optional<CastHit> Raycast(Vec2 origin, Vec2 direction, float distance,
                                        LayerMask mask);
  static void RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                         std::vector<CastHit>& hits);
  static std::optional<CastHit> Linecast(Vec2 from, Vec2 to, LayerMask mask);
  static void LinecastAll(Vec2 from, Vec2 to, LayerMask mask, std::vector<CastHit>& hits);
  static std::optional<CastHit> BoxCast(const Rect& box, Vec2 direction, float distance,
                                        LayerMask mask);
  static void BoxCastAll(const Rect& box, Vec2 direction, float distance, LayerMask mask,
                         std::vector<CastHit>& hits);

  // These fill as much of `found` as they can, and return that part. A collider never finds itself.
  static std::span<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask mask,
                                            std::span<Collider*> found,
                                            Triggers triggers = Triggers::Skip);
  static std::span<Collider*> OverlapBox(const Rect& box, LayerMask mask,
                                         std::span<Collider*> found,
                                         Triggers triggers = Triggers::Skip);
  static std::span<Collider*> OverlapCollider(const Collider& collider, LayerMask mask,
                                              std::span<Collider*> found,
                                              Triggers triggers = Triggers::Skip);

  void Run(Phase phase) override;

 private:
  friend class Collider;
  friend class DistanceJoint;
  friend class Rigidbody;
  class Cast;
  class Overlap;

  void Add(Collider& collider) { _colliders.push_back(&collider); }
  void Add(Rigidbody& body) { _bodies.push_back(&body); }
  void Add(DistanceJoint& joint) { _joints.push_back(&joint); }
  void Remove(Collider& collider);
  void Remove(Rigidbody& body) { std::erase(_bodies, &body); }
  void Remove(DistanceJoint& joint) { std::erase(_joints, &joint); }

  static bool IsFound(const Collider& collider, LayerMask mask, Triggers triggers);
  std::shared_ptr<SolverBody> MakeSolverBody();
  std::optional<PhysicsMaterial> OnContact(const SolverContact& contact);
  void Step();
  void FreeFromSolids(Rigidbody& body);

  Vec2 _gravity{0, -9.81f};
  std::array<LayerMask, LayerCount> _collidingLayers;
  // In the order in which they were enabled, which makes every run the same. A level has a few
  // hundred colliders: scanning their bounds is as fast as a tree, and costs nothing to build.
  std::vector<Collider*> _colliders;
  std::vector<Rigidbody*> _bodies;
  std::vector<DistanceJoint*> _joints;
  std::weak_ptr<Solver> _solver;
  ContactTracker _contacts;
  // The game time at which tweens last moved the objects.
  TimeSpan _poseTime{};
};

}  // namespace engine
