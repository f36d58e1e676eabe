#include "race/character/rope_controller.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/visuals/chain.h"
#include "race/character/character_controller.h"
#include "race/character/joint_collider.h"
#include "race/character/swing_tuning.h"
#include "race/next_physics_step.h"

namespace zubo {
namespace {

constexpr std::string_view ShoulderBone = "InverseBoneR_1";
constexpr std::string_view RootBone = "RootBone";
constexpr std::string_view GrippingArm = "ropeArm";

// Puts the hook just outside what it hit.
constexpr Vec2 HookOffset{-0.01f, -0.01f};
constexpr float FirstShotLift = 2;
constexpr float LeastWrapDistanceFromRacer = 1;
constexpr float WrapShortening = 0.95f;
// A rope seldom wraps round more than a few obstacles at once.
constexpr size_t MostKeptAnchors = 8;
constexpr size_t FirstSpareAnchors = 4;

Vec2 PositionOf(const Handle<Chain>& chain) { return chain->Host().Position(); }

}  // namespace

float RopeController::CreateRealTime(CharacterController& actor, Vec2 direction,
                                     const Collider* /*ignoreCollider*/) {
  const Vec2 shoulder = CalculateNewBoneWorldPosition();
  const std::optional<CastHit> hit = Physics::Raycast(shoulder, direction, Infinity, _layerMask);
  if (!hit || _isCreating) return -1;

  // While a spell locks the racer's state it can throw with a rope still out.
  Remove();
  Object& target = hit->Collider->Host();
  _actor = actor;
  _isCreating = true;
  _removeAfterCreate = target.HasTag(Tags::Danger);
  _boneWorldPosition = shoulder;
  _realTimeRopeLength = 0;
  _drawnTipLength = 0;
  LastContactPoint = hit->Point;

  Chain& hook = AddAnchor(hit->Point + HookOffset, target);
  hook.Host().SetRotation(SignedAngle({0, -1}, hit->Normal));
  const float distance = Distance(actor.Host().Position(), hook.Host().Position());
  HangFrom(hook, distance);
  // A throw in a step, a bot's, goes on as one at the end of a frame does: before the next solve.
  if (Time::IsInStep()) _isAdvanceDue = true;
  return distance;
}

void RopeController::Remove() {
  _ropeTween.Cancel();
  for (const Handle<Chain>& chain : _chains) {
    if (chain) SetAside(*chain);
  }
  _chains.clear();
  _isCreating = false;
  SetLastAnchor(nullptr);
  if (_lineRenderer) _lineRenderer->Points.clear();
}

void RopeController::ChangeRopeDistance(float deltaDistance) {
  if (_lastDistanceJoint) SetJointDistance(_lastDistanceJoint->Distance - deltaDistance);
}

void RopeController::SetRopeDistanceBetweenActor(Vec2 actorPos, float time) {
  if (!IsConnected()) return;
  _ropeTween.Cancel();
  _ropeTween =
      Tween::Value(this, _lastDistanceJoint->Distance, Distance(actorPos, _lastAnchor->Position()),
                   time, [this](float distance) { SetJointDistance(distance); });
}

void RopeController::SetJointDistance(float distance) {
  if (_lastDistanceJoint)
    _lastDistanceJoint->Distance = std::max(distance, SwingTuning::LeastRopeLength);
}

Vec2 RopeController::RopeTangent() const {
  return IsConnected() ? Perpendicular(Normalized(_boneWorldPosition - LastChainPoint)) : Vec2();
}

float RopeController::AngleWithDown(bool isSigned) const {
  if (!IsConnected()) return 0;
  const Vec2 rope = _boneWorldPosition - _lastAnchor->Position();
  return Angle(rope, {0, -1}) * (isSigned ? Sign(rope.x) : 1);
}

void RopeController::SetLastAnchor(Object* anchor) {
  _lastAnchor = anchor;
  if (!anchor) {
    _lastDistanceJoint = nullptr;
    _swingTime = 0;
    if (_jointCollider) _jointCollider->SetActiveJoint(nullptr);
    return;
  }
  LastChainPoint = anchor->Position();
  _lastDistanceJoint = anchor->Get<DistanceJoint>();
  Segment().SetActiveJoint(_lastDistanceJoint.Get());
}

void RopeController::ToggleLayerMask(bool toGhost) {
  const LayerMask always{Layers::Default, Layers::BatSpell};
  _layerMask = toGhost ? always : always | Layers::Obstacle;
  _segmentLayer = toGhost ? Host().Layer() : Layers::Rope;
  if (_jointCollider) _jointCollider->Host().SetLayer(_segmentLayer);
}

Vec2 RopeController::CalculateNewBoneWorldPosition() const {
  return SkeletonAnimator->BoneWorldPosition(ShoulderBone);
}

Vec2 RopeController::CalculateRootBoneWorldPosition() const {
  return SkeletonAnimator->BoneWorldPosition(RootBone);
}

void RopeController::OnCreate() {
  _lineRenderer = Host().Find<LineRenderer>();
  _chains.reserve(MostKeptAnchors);
  _spareChains.reserve(MostKeptAnchors);
  ToggleLayerMask(false);
}

// Anchors for the first throws and wraps, made before the race rather than in its steps.
void RopeController::OnStart() {
  if (!AnchorTemplate) return;
  while (_spareChains.size() < FirstSpareAnchors) {
    Object& anchor = AnchorTemplate();
    anchor.SetActive(false);
    anchor.SetParent(&Host(), Keep::World);
    _spareChains.emplace_back(anchor.Get<Chain>());
  }
}

void RopeController::OnDisable() { Remove(); }

void RopeController::OnDestroy() {
  if (_jointCollider) _jointCollider->Host().Destroy();
}

void RopeController::OnFrame() {
  if (!SkeletonAnimator) return;
  SkeletonAnimator->AimBone(GrippingArm,
                            IsConnected() ? std::optional(_lastAnchor->Position()) : std::nullopt);
}

void RopeController::OnEnable() {
  std::vector<Handle<RopeController>>& ropes = engine::GetSystem<RopeSteps>().Ropes;
  if (std::ranges::find(ropes, this, &Handle<RopeController>::Get) == ropes.end()) {
    ropes.emplace_back(this);
  }
  StartRoutine(WhileEnabled(this), AdvanceAfterSteps());
}

// The rope unwraps and sends its tip on once for each step, after the step's contacts have
// wrapped it: at the end of the frame, after what the frame did to the racer, or else before
// the next step begins, so that a race comes out the same however many steps a frame runs.
Routine RopeController::AdvanceAfterSteps() {
  for (;;) {
    co_await NextPhysicsStep();
    CatchUp();
    _isAdvanceDue = true;
  }
}

void RopeController::CatchUp() {
  if (std::exchange(_isAdvanceDue, false)) Advance();
}

void RopeController::OnPhysicsStep() { CatchUp(); }

void RopeSteps::Run(engine::Phase phase) {
  if (phase != engine::Phase::StepTweens) return;
  std::erase_if(Ropes, std::logical_not());
  // By index: what a rope's step sets off may enable another.
  for (size_t i = 0; i < Ropes.size(); ++i) {
    RopeController* const rope = Ropes[i].Get();
    if (rope && rope->IsActiveAndEnabled()) rope->CatchUp();
  }
}

void RopeController::Advance() {
  if (!SkeletonAnimator) return;
  FollowShoulder();
  // An anchor goes with what it hangs on, and that with its scene.
  if (std::ranges::any_of(_chains, std::logical_not())) Remove();
  if (!IsConnected()) return;

  _swingTime += Time::StepSeconds;
  if (HasSwungBack()) Unwrap();
  if (_isCreating) AdvanceTip();
}

void RopeController::OnAfterFrame() {
  CatchUp();
  if (!SkeletonAnimator) return;
  if (std::ranges::any_of(_chains, std::logical_not())) Remove();
  if (!IsConnected()) return;
  if (_isCreating) _drawnTipLength += Time::RealDelta() * ProjectileSpeed;
  if (_lineRenderer) DrawLine();
}

// The segment is a root object, so it is made again after each scene load.
JointCollider& RopeController::Segment() {
  if (_jointCollider) return *_jointCollider;
  Object& object = Object::Create("jointCollider");
  object.SetLayer(_segmentLayer);
  auto& segment = object.Add<JointCollider>();
  segment.ShoulderBoneCalculator = [this] { return CalculateNewBoneWorldPosition(); };
  segment.GetRopeLayerMask = [this] { return GetLayerMask(); };
  segment.CollisionDetected.Subscribe(this, &RopeController::OnCollisionDetected);
  segment.CollisionWithBats.Subscribe(this,
                                      [this] { CollideWithSpell.Raise(SpellEffectType::Bats); });
  _jointCollider = segment;
  return segment;
}

// A rope is thrown and wrapped in physics steps, so that its anchors are used again rather than
// made anew each time.
Chain& RopeController::AddAnchor(Vec2 position, Object& owner) {
  Chain* spare = nullptr;
  while (!spare && !_spareChains.empty()) {
    // One that went with what it hung on is gone.
    spare = _spareChains.back().Get();
    _spareChains.pop_back();
  }
  Object& anchor = spare ? spare->Host() : AnchorTemplate();
  anchor.SetRotation(0);
  anchor.SetPosition(position);
  anchor.SetParent(&owner, Keep::World);
  anchor.SetActive(true);
  auto& chain = anchor.Get<Chain>();
  chain.AttachedTransform = owner;
  _chains.emplace_back(chain);
  return chain;
}

// It stays on what it hung on, inactive, until the rope needs an anchor again.
void RopeController::SetAside(Chain& chain) {
  Object& anchor = chain.Host();
  anchor.Get<DistanceJoint>().ConnectedBody = nullptr;
  anchor.Get<SpriteRenderer>().SetEnabled(false);
  anchor.SetActive(false);
  if (_spareChains.size() < MostKeptAnchors) {
    _spareChains.emplace_back(chain);
  } else {
    anchor.Destroy();
  }
}

void RopeController::HangFrom(Chain& chain, float distance) {
  if (_lastDistanceJoint) _lastDistanceJoint->ConnectedBody = nullptr;
  SetLastAnchor(&chain.Host());
  if (_actor) _lastDistanceJoint->ConnectedBody = _actor->ActorRigidbody();
  _lastDistanceJoint->Distance = distance;
}

void RopeController::OnCollisionDetected(Vec2 point, Object& owner) {
  if (!IsConnected()) return;
  if (owner.HasTag(Tags::Danger)) {
    CollideWithDanger.Raise();
    return;
  }
  if (Distance(point, _lastAnchor->Position()) < JointCollider::LeastWrapSpacing ||
      Distance(point, CalculateRootBoneWorldPosition()) < LeastWrapDistanceFromRacer) {
    return;
  }
  HangFrom(AddAnchor(point, owner), WrapShortening * Distance(_boneWorldPosition, point));
}

// A wrapped rope bends towards the obstacle. Once the shoulder is on the other side of the line
// through the last two anchors, the obstacle no longer holds it.
bool RopeController::HasSwungBack() const {
  if (_chains.size() < 2) return false;
  const Vec2 newest = PositionOf(_chains.back());
  const Vec2 line = newest - PositionOf(_chains[_chains.size() - 2]);
  const Vec2 obstacle = _chains.back()->AttachedTransform->Position();
  return SignedAngle(line, _boneWorldPosition - newest) * SignedAngle(line, obstacle - newest) < 0;
}

void RopeController::Unwrap() {
  SetAside(*_chains.back());
  _chains.pop_back();
  HangFrom(*_chains.back(), Distance(_boneWorldPosition, PositionOf(_chains.back())));
}

void RopeController::AdvanceTip() {
  if (std::exchange(First, false)) ChangeRopeDistance(FirstShotLift);
  _realTimeRopeLength += Time::StepSeconds * ProjectileSpeed;
  if (_realTimeRopeLength <= Distance(_boneWorldPosition, LastContactPoint)) return;
  _isCreating = false;
  // A racer that is simulated but not shown hides its hook along with its line.
  _chains.front()->Host().Get<SpriteRenderer>().SetEnabled(_lineRenderer &&
                                                           _lineRenderer->IsEnabled());
  if (_removeAfterCreate) CollideWithDanger.Raise();
}

// The line runs from the hook to the shoulder, so that its pattern stays put while the racer
// climbs.
void RopeController::DrawLine() {
  const Object& body = SkeletonAnimator->Host();
  const Vec2 shoulder = CalculateNewBoneWorldPosition() + body.DrawPosition() - body.Position();
  std::vector<Vec2>& points = _lineRenderer->Points;
  points.clear();
  if (_isCreating) {
    points.push_back(MoveTowards(shoulder, LastContactPoint, _drawnTipLength));
  } else {
    std::ranges::transform(_chains, std::back_inserter(points), PositionOf);
  }
  points.push_back(shoulder);
}

}  // namespace zubo
