#include "drive/runs/state_hash.h"

#include "engine/physics/collider.h"
#include "engine/physics/distance_joint.h"
#include "engine/physics/rigidbody.h"
#include "race/character/character_controller.h"
#include "race/character/joint_collider.h"
#include "race/character/rope_controller.h"
#include "race/level/banana.h"
#include "race/match/game_controller.h"
#include "race/sync/synced_character_controller.h"
#include "spells/spell_base.h"

namespace zubo::drive {
namespace {

void AddRacer(StateHasher& hash, CharacterController& racer) {
  hash.Add(static_cast<int>(racer.CurrentCharacterState));
  hash.Add(static_cast<int>(racer.LastDeathReason));
  hash.Add(racer.FailCount);
  for (const bool flag :
       {racer.IsInputBlocked(), racer.IsGameStarted, racer.InDropArea, racer.IsShielded(),
        racer.IsFinished, racer.ReachedEnd, racer.IsCharacterFrozen(), racer.IsCharacterSpelled(),
        racer.IsWalking()}) {
    hash.Add(flag);
  }
  if (const RopeController* rope = racer.RopeController()) {
    hash.Add(rope->AnchorCount());
    hash.Add(rope->LastChainPoint);
    // The segment lies where it was last laid only while the rope holds.
    const JointCollider* segment = rope->SegmentCollider();
    if (segment && segment->ActiveJoint()) {
      hash.Add(segment->Host().Position());
      hash.Add(segment->Host().Rotation());
    }
  }
}

// The local player's visible copy follows its racer frame by frame, as it is drawn, and so does
// its rope: neither holds anything of the race.
bool IsShownOnly(const Object& object) {
  const auto* copy = object.Find<SyncedCharacterController>();
  return copy && copy->IsGhost();
}

// Components are hashed in the order in which the tree lists them, which the game keeps.
void AddObject(StateHasher& hash, const Object& object) {
  if (object.Find<Banana>()) {
    hash.Add(object.Name());
    hash.Add(object.IsActiveSelf());
  }
  if (!object.IsActive() || IsShownOnly(object) || object.Find<JointCollider>()) return;
  for (const std::unique_ptr<Component>& component : object.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (const auto* body = dynamic_cast<const Rigidbody*>(component.get())) {
      hash.Add(object.Name());
      hash.Add(body->Position());
      hash.Add(object.Rotation());
      hash.Add(body->Velocity);
      hash.Add(static_cast<int>(body->Type));
    } else if (const auto* joint = dynamic_cast<const DistanceJoint*>(component.get())) {
      if (joint->ConnectedBody && IsShownOnly(joint->ConnectedBody->Host())) continue;
      hash.Add(object.Position());
      hash.Add(joint->Distance);
      hash.Add(static_cast<bool>(joint->ConnectedBody));
    } else if (dynamic_cast<const Collider*>(component.get()) && !object.Find<Rigidbody>()) {
      // What hazards move without a body of their own.
      hash.Add(object.Name());
      hash.Add(object.Position());
      hash.Add(object.Rotation());
    } else if (auto* racer = dynamic_cast<CharacterController*>(component.get())) {
      AddRacer(hash, *racer);
    } else if (const auto* spell = dynamic_cast<const SpellBase*>(component.get())) {
      hash.Add(static_cast<int>(spell->SpellId));
      hash.Add(static_cast<bool>(spell->AffectedCharacterController));
    } else if (const auto* game = dynamic_cast<const GameController*>(component.get())) {
      hash.Add(static_cast<int>(game->Status()));
      hash.Add(game->LevelStartedOn);
    }
  }
  for (const Object* child : object.Children()) AddObject(hash, *child);
}

}  // namespace

uint64_t HashSimulation() {
  StateHasher hash;
  hash.Add(static_cast<uint64_t>(Time::StepCount()));
  for (const Object* root : Object::Roots()) AddObject(hash, *root);
  return hash.Value();
}

}  // namespace zubo::drive
