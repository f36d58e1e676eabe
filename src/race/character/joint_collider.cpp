#include "race/character/joint_collider.h"

#include "race/layers.h"
#include "race/level/block.h"

namespace zubo {
namespace {

constexpr float Thickness = 0.05f;
constexpr size_t ExpectedHits = 16;

}  // namespace

void JointCollider::SetActiveJoint(DistanceJoint* joint) {
  _activeJoint = joint;
  _collider->SetEnabled(joint != nullptr);
  // Left until the end of the frame, the box would lie along the previous segment for a step.
  FollowSegment();
}

void JointCollider::OnCreate() {
  Host().Add<Rigidbody>(BodyType::Kinematic);
  _collider = Host().Add<BoxCollider>();
  _collider->SetTrigger(true);
  _collider->SetEnabled(false);
  _hits.reserve(ExpectedHits);
}

// Before each step as well, since a frame may run two, and the body moves at each.
void JointCollider::OnPhysicsStep() { FollowSegment(); }
void JointCollider::OnAfterFrame() { FollowSegment(); }

void JointCollider::FollowSegment() {
  if (!_activeJoint || !ShoulderBoneCalculator) return;
  _startPoint = _activeJoint->Host().Position();
  _endPoint = ShoulderBoneCalculator();
  const Vec2 segment = _endPoint - _startPoint;
  _collider->SetSize({Thickness, Length(segment)});
  Host().SetPosition((_startPoint + _endPoint) / 2.f);
  Host().SetRotation(SignedAngle({0, 1}, segment));
}

void JointCollider::OnTriggerEnter(Collider& other) {
  if (other.Host().FindInParents<Block>()) {
    CheckCollision();
  } else if (other.Host().HasTag(Tags::BatSpell)) {
    CollisionWithBats.Raise();
  }
}

void JointCollider::OnTriggerStay(Collider& other) {
  if (other.Host().Find<Block>()) CheckCollision();
}

// The obstacle nearest to the anchor comes first. The anchor's own spot does not count: it often
// lies on a surface, and would hide everything else that the segment crosses.
void JointCollider::CheckCollision() {
  if (!_activeJoint || !GetRopeLayerMask) return;
  Physics::LinecastAll(_endPoint, _startPoint, GetRopeLayerMask(), _hits);
  const auto last = std::find_if(_hits.rbegin(), _hits.rend(), [this](const CastHit& hit) {
    return Distance(hit.Point, _startPoint) >= LeastWrapSpacing;
  });
  if (last != _hits.rend()) CollisionDetected.Raise(last->Point, last->Collider->Host());
}

}  // namespace zubo
