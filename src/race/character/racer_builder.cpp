/*
 * Assembles a racer as a tree of objects: the body and its collider at the root, the skeleton and
 * the rope as children, and an indicator for the local slot. BuildRacer leaves the tree inactive;
 * FillRacerSlot stores references to its parts in the player and then activates it. The rope is
 * given the skeleton, whose bones it follows, and MakeAnchor, which it calls when it needs an
 * anchor and has none spare.
 */
#include "race/character/racer_builder.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/animation/state_machine.h"
#include "engine/physics/distance_joint.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/visuals/chain.h"
#include "race/character/racer_animator.h"
#include "race/character/rope_controller.h"
#include "race/character/swing_tuning.h"
#include "race/layers.h"

namespace zubo {
namespace {

constexpr Vec2 StartPosition{-28, -2};
constexpr float SkeletonScale = 0.08f;
constexpr float RopeWidth = 0.22f;
constexpr float IndicatorHeight = 1.6f;

// Slot 0 gets the highest order, RacerCount, and each later slot one less.
int DrawingOrder(int slot) { return Layers::RacerCount - slot; }

Object& MakeAnchor() {
  Object& anchor = Object::Create("Anchor");
  anchor.Add<Chain>();
  anchor.Add<DistanceJoint>().ReelSpeed = SwingTuning::ReelSpeed;
  auto& hook = anchor.Add<SpriteRenderer>(Sprite::Named("rope/hook"));
  hook.SortingLayer = SortingLayers::Collectables;
  // Hidden while the rope's tip is in flight; RopeController decides whether to show it once the
  // tip arrives.
  hook.SetEnabled(false);
  return anchor;
}

// The rig's feet are at its origin.
SkeletonAnimation& AddSkeleton(Object& racer, int slot) {
  Object& object = racer.AddChild("Skeleton");
  object.SetLocalPosition({0, -SwingTuning::ColliderSize.y / 2});
  object.SetLocalScale(SkeletonScale);
  auto& skeleton = object.Add<SkeletonAnimation>("racer");
  skeleton.SortingLayer = SortingLayers::Racers;
  skeleton.SortingOrder = DrawingOrder(slot);
  object.Add<StateMachine>(RacerAnimator::MakeGraph());
  return skeleton;
}

void AddRope(Object& racer, int slot, SkeletonAnimation& skeleton) {
  Object& object = racer.AddChild("Rope");
  auto& line = object.Add<LineRenderer>();
  line.Pattern = Sprite::Named("rope/twist");
  line.Width = RopeWidth;
  line.SortingLayer = SortingLayers::Ropes;
  line.SortingOrder = DrawingOrder(slot);
  auto& rope = object.Add<RopeController>();
  rope.SkeletonAnimator = skeleton;
  rope.AnchorTemplate = MakeAnchor;
}

void AddIndicator(Object& racer) {
  Object& indicator = Object::CreateInactive(std::string(IndicatorName), &racer);
  // Dividing by the racer's scale cancels what the child inherits from it, so the offset comes out
  // as 1.6 whatever RacerScale is.
  indicator.SetLocalPosition({0, IndicatorHeight / SwingTuning::RacerScale});
  indicator.SetLocalScale(1 / SwingTuning::RacerScale);
  indicator.Add<SpriteRenderer>(Sprite::Named("rope/indicator")).SortingLayer =
      SortingLayers::Markers;
}

}  // namespace

Object& BuildRacer(std::string name, int slot, Object* parent) {
  Object& racer = Object::CreateInactive(std::move(name), parent);
  racer.SetTag(Tags::Player);
  racer.SetLayer(Layers::Racer(slot));
  racer.SetLocalScale(SwingTuning::RacerScale);
  racer.SetPosition(StartPosition);
  racer.Add<Rigidbody>().Mass = SwingTuning::Mass;
  racer.Add<BoxCollider>(SwingTuning::ColliderSize);
  // The skeleton has to exist first, since the rope keeps a reference to it.
  AddRope(racer, slot, AddSkeleton(racer, slot));
  if (slot == LocalRacerSlot) AddIndicator(racer);
  return racer;
}

void FillRacerSlot(PlayerControllerBase& player, int slot) {
  Object& racer = BuildRacer(player.Host().Name() + "Character", slot, &player.Host());
  player.PlayerId = slot;
  player.Character = racer;
  player.SkeletonAnimator = racer.FindInChildren<SkeletonAnimation>();
  // BuildRacer adds this child for the local slot alone, so for other slots there is none to find.
  player.PlayerIndicator = racer.FindChild(IndicatorName);
  // Comes last, so that the racer is not activated before the slot's references are set.
  racer.SetActive(true);
}

}  // namespace zubo
