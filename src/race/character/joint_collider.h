// A thin trigger along the rope's last straight segment, which notices what the rope runs into.
#pragma once

#include <vector>

#include "engine/physics/distance_joint.h"
#include "engine/physics/physics.h"
#include "foundation/prelude.h"

namespace zubo {

class JointCollider final : public Component, public ContactListener {
 public:
  // A rope does not wrap at a point as near as this to its newest anchor.
  static constexpr float LeastWrapSpacing = 0.1f;

  DistanceJoint* ActiveJoint() const { return _activeJoint.Get(); }
  void SetActiveJoint(DistanceJoint* joint);
  // The anchor, and the shoulder.
  Vec2 StartPoint() const { return _startPoint; }
  Vec2 EndPoint() const { return _endPoint; }

  // Where the segment meets an obstacle, and that obstacle.
  Event<Vec2, Object&> CollisionDetected;
  Event<> CollisionWithBats;
  std::function<Vec2()> ShoulderBoneCalculator;
  std::function<LayerMask()> GetRopeLayerMask;

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnAfterFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

  void FollowSegment();
  void CheckCollision();

  Handle<DistanceJoint> _activeJoint;
  Handle<BoxCollider> _collider;
  Vec2 _startPoint{};
  Vec2 _endPoint{};
  std::vector<CastHit> _hits;
};

}  // namespace zubo
