/*
 * Plays skeletons in the pose phase and draws them. PlayWith hands a player to the pose system,
 * which drops entries whose owner is gone and advances the players whose owner is active and
 * enabled. An advance moves the tracks, writes their pose into the skeleton and lays the aim over
 * it last, since setting the pose afterwards would undo the aim. Drawing only reads the result.
 */
#include "engine/animation/skeleton_player.h"

#include <vector>

#include "engine/core/system.h"
#include "engine/core/time.h"
#include "engine/render/batcher.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr float AimSeconds = 0.12f;

}  // namespace

class PoseSystem final : public System {
 public:
  void Add(Component& owner, SkeletonPlayer& player) { _entries.push_back({owner, &player}); }

  void Run(Phase phase) override {
    if (phase != Phase::Poses) return;
    std::erase_if(_entries, [](const Entry& entry) { return !entry.Owner; });
    // By index, because the handlers of animation events may add skeletons.
    for (size_t i = 0; i < _entries.size(); ++i) {
      const Entry entry = _entries[i];
      // Tested again, because a handler run by an earlier player may have destroyed this owner
      // since the list was pruned.
      if (entry.Owner && entry.Owner->IsActiveAndEnabled()) entry.Player->Advance();
    }
  }

 private:
  struct Entry {
    Handle<Component> Owner;
    SkeletonPlayer* Player;
  };

  std::vector<Entry> _entries;
};

// Members are initialised in the order of their declaration, so `_skeleton` reads `data` before
// `_tracks` moves it away.
SkeletonPlayer::SkeletonPlayer(SkeletonDataPtr data, float unitsPerPixel)
    : _skeleton(data), _tracks(std::move(data)), _unitsPerPixel(unitsPerPixel) {}

void SkeletonPlayer::Load(SkeletonDataPtr data) {
  _skeleton = engine::Skeleton(data);
  _tracks.Reset(std::move(data));
  _aim = {};
}

// Needs PlayWith first, as the owner is null until then.
Vec2 SkeletonPlayer::BoneWorldPosition(std::string_view bone) const {
  return Placement(_owner->Host().WorldTransform()).Point(_skeleton.BoneTransform(bone).Origin);
}

void SkeletonPlayer::AimBone(std::string_view bone, std::optional<Vec2> worldTarget) {
  _aim.Bone = bone;
  _aim.WorldTarget = std::move(worldTarget);
}

void SkeletonPlayer::PlayWith(Component& owner) {
  _owner = &owner;
  GetSystem<PoseSystem>().Add(owner, *this);
}

Affine SkeletonPlayer::Placement(const Affine& objectTransform) const {
  return objectTransform * Affine::From({0, 0}, 0, Vec2(_unitsPerPixel));
}

void SkeletonPlayer::DrawSkeleton(Batcher& batcher, const Affine& objectTransform,
                                  Color tint) const {
  if (!IsVisible) return;
  if (ClipMask) batcher.PushMask(ClipMask->Shape, {}, ClipMask->Area.value_or(batcher.View()));
  _skeleton.Draw(batcher, Placement(objectTransform), tint);
  if (ClipMask) batcher.PopMask();
}

void SkeletonPlayer::Advance() {
  const float seconds = UsesRealTime ? Time::RealDelta() : Time::Delta();
  // Event handlers may destroy the owner, and this player with it. The local handle can still be
  // asked afterwards, when members may be gone.
  const Handle<Component> owner = _owner;
  _tracks.Advance(seconds);
  if (!owner) return;
  _skeleton.SetPose(_tracks.Evaluate());
  ApplyAim(seconds);
}

void SkeletonPlayer::ApplyAim(float seconds) {
  // With frames of 0.03 seconds the weight changes by 0.03 / 0.12 = 0.25, so a full ease takes
  // four frames.
  _aim.Weight = MoveTowards(_aim.Weight, _aim.WorldTarget ? 1 : 0, seconds / AimSeconds);
  if (_aim.WorldTarget) {
    _aim.LastTarget = Placement(_owner->Host().DrawTransform()).Inverse().Point(*_aim.WorldTarget);
  }
  if (_aim.Weight > 0) _skeleton.Aim(_aim.Bone, _aim.LastTarget, _aim.Weight);
}

}  // namespace engine
