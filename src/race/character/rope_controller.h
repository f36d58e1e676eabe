// A racer's rope: the shot, the joint that holds the racer, wrapping round obstacles, and the line.
#pragma once

#include <vector>

#include "engine/core/system.h"
#include "engine/physics/collider.h"
#include "foundation/prelude.h"
#include "models/enums/spell_enums.h"

namespace engine {
class DistanceJoint;
class LineRenderer;
class SkeletonAnimation;
}  // namespace engine

namespace zubo {

class Chain;
class CharacterController;
class JointCollider;
class RopeController;

// Brings every rope up to date at the start of each step, before anything decides on it.
class RopeSteps final : public engine::System {
 public:
  void Run(engine::Phase phase) override;

  std::vector<Handle<RopeController>> Ropes;
};

// The joint holds from the moment of the shot, while the drawn tip is still on its way.
class RopeController final : public Component {
 public:
  // Gives the joint's distance; -1 when nothing was hit or a tip is still travelling.
  float CreateRealTime(CharacterController& actor, Vec2 direction, const Collider* ignoreCollider);
  void Remove();
  // Shortens the rope.
  void ChangeRopeDistance(float deltaDistance);
  void SetRopeDistanceBetweenActor(Vec2 actorPos, float time);

  // The direction of a forward swing; zero without an anchor.
  Vec2 RopeTangent() const;
  // When signed, negative while the shoulder is to the left of the anchor.
  float AngleWithDown(bool isSigned) const;
  bool IsConnected() const { return LastAnchor() != nullptr; }
  float SwingTime() const { return _swingTime; }
  Object* LastAnchor() const { return _lastAnchor.Get(); }
  void SetLastAnchor(Object* anchor);
  int AnchorCount() const { return static_cast<int>(_chains.size()); }
  // The trigger along the last segment; null before the first shot.
  const JointCollider* SegmentCollider() const { return _jointCollider.Get(); }

  LayerMask GetLayerMask() const { return _layerMask; }
  // A ghost's rope neither holds on to obstacles nor wraps round them.
  void ToggleLayerMask(bool toGhost);

  // The shoulder, as of the last step and as of now.
  Vec2 BoneWorldPosition() const { return _boneWorldPosition; }
  // Moves the shoulder with the body, which a step may have moved since the last frame.
  void FollowShoulder() { _boneWorldPosition = CalculateNewBoneWorldPosition(); }
  // Goes on once for the last step, unless it has already.
  void CatchUp();
  Vec2 CalculateNewBoneWorldPosition() const;
  Vec2 CalculateRootBoneWorldPosition() const;

  Event<> CollideWithDanger;
  Event<SpellEffectType> CollideWithSpell;

  // Where the last shot hit. It is kept after the rope is removed.
  Vec2 LastContactPoint{};
  // Where the active anchor was when it became active.
  Vec2 LastChainPoint{};
  // Of the drawn tip, in units a second.
  float ProjectileSpeed = 75;
  // The next shot lifts the racer off the ground.
  bool First = true;
  Vec2 DefaultRopeSwingDirection{1, 2};

  Handle<SkeletonAnimation> SkeletonAnimator;
  // Makes an object with a Chain, a DistanceJoint and a disabled SpriteRenderer for the hook.
  std::function<Object&()> AnchorTemplate;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFrame() override;
  void OnEnable() override;
  void OnPhysicsStep() override;
  void OnAfterFrame() override;

  JointCollider& Segment();
  Chain& AddAnchor(Vec2 position, Object& owner);
  void SetAside(Chain& chain);
  void HangFrom(Chain& chain, float distance);
  void SetJointDistance(float distance);
  void OnCollisionDetected(Vec2 point, Object& owner);
  bool HasSwungBack() const;
  void Unwrap();
  Routine AdvanceAfterSteps();
  void Advance();
  void AdvanceTip();
  void DrawLine();

  // The hook first, and the active anchor last.
  std::vector<Handle<Chain>> _chains;
  std::vector<Handle<Chain>> _spareChains;
  Handle<Object> _lastAnchor;
  Handle<DistanceJoint> _lastDistanceJoint;
  Handle<LineRenderer> _lineRenderer;
  Handle<CharacterController> _actor;
  Handle<JointCollider> _jointCollider;
  Tween _ropeTween;

  LayerMask _layerMask;
  Layer _segmentLayer{};
  Vec2 _boneWorldPosition{};
  float _swingTime = 0;
  // How far the tip has come, at the steps, which decide when it arrives, and as it is drawn,
  // smoothly from frame to frame.
  float _realTimeRopeLength = 0;
  float _drawnTipLength = 0;
  bool _isCreating = false;
  bool _isAdvanceDue = false;
  bool _removeAfterCreate = false;
};

}  // namespace zubo
