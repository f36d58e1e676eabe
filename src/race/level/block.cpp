/*
 * Makes a block slippery and gives it extra colliders: boxes over its joints with deadly
 * neighbours, and enlarged copies of its fires. The joints are built anew at each enabling and
 * destroyed at disabling, while the fire copies are made in `OnStart`.
 */
#include "race/level/block.h"

#include "engine/physics/physics.h"
#include "race/layers.h"
#include "race/level/head_start_target.h"

namespace zubo {
namespace {

constexpr size_t MaxNeighbours = 10;
constexpr float JointScale = 0.8f;
constexpr float FireMargin = 1.5f;

Object& MakeJointCollider(const Rect& one, const Rect& other) {
  // Boxes from (0, 0) to (2, 1) and from (2, 0) to (3, 1) together span 3 by 1, so the joint is
  // 2.4 by 0.8 around (1.5, 0.5).
  const Rect both = one.Including(other.Min).Including(other.Max);
  Object& joint = Object::Create("CloneCollider");
  joint.SetLayer(Layers::IgnoredColliders);
  joint.SetPosition(both.Center());
  joint.Add<BoxCollider>(both.Size() * JointScale);
  return joint;
}

void AddFireMargin(const Collider& fire) {
  Collider& copy = ColliderExtensions::CreateCloneCollider(fire);
  // With the tag, the level would list it as an obstacle and make it solid to racers.
  copy.Host().SetTag({});
  if (auto* box = dynamic_cast<BoxCollider*>(&copy)) box->SetSize(box->Size() * FireMargin);
}

}  // namespace

void Block::OnEnable() {
  if (!_collider) _collider = Host().FindInChildren<Collider>();
  if (!_collider) return;
  if (!Host().Find<HeadStartTarget>()) _collider->Material = NonFriction;
  StartRoutine(BuildJointColliders());
}

void Block::OnStart() {
  for (const Collider* collider : Host().FindAllInChildren<Collider>()) {
    if (collider->IsTrigger() && collider->Host().HasTag(Tags::Fire)) AddFireMargin(*collider);
  }
}

void Block::OnDisable() {
  StopAllRoutines();
  // The exchange leaves the list empty for the next enabling.
  for (const Handle<Object>& joint : std::exchange(_jointColliders, {})) {
    if (joint) joint->Destroy();
  }
}

Routine Block::BuildJointColliders() {
  // The neighbours that come later in the level are not enabled yet.
  co_await EndOfFrame();
  // Neighbours without the tag take up places here too.
  std::array<Collider*, MaxNeighbours> found{};
  for (const Collider* neighbour : Physics::OverlapCollider(*_collider, Host().Layer(), found)) {
    if (!neighbour->Host().HasTag(Tags::Dead)) continue;
    _jointColliders.emplace_back(MakeJointCollider(_collider->Bounds(), neighbour->Bounds()));
  }
}

}  // namespace zubo
