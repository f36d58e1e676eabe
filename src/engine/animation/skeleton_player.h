// What the components that show a skeleton share: the skeleton, its tracks and their clock.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/animation_tracks.h"
#include "engine/animation/skeleton.h"

namespace engine {

class Component;

// Plays while its component is active and enabled, after the frame's tweens and state machines.
class SkeletonPlayer {
 public:
  // Confines the drawing to the alpha of a sprite, stretched over an area of the world or canvas,
  // or else over the whole view.
  struct Mask {
    Sprite Shape;
    std::optional<Rect> Area;
  };

  SkeletonPlayer(const SkeletonPlayer&) = delete;
  SkeletonPlayer& operator=(const SkeletonPlayer&) = delete;

  // A hidden skeleton goes on playing.
  bool IsVisible = true;
  bool UsesRealTime = false;
  std::optional<Mask> ClipMask;

  engine::Skeleton& Skeleton() { return _skeleton; }
  const engine::Skeleton& Skeleton() const { return _skeleton; }
  AnimationTracks& Tracks() { return _tracks; }
  const AnimationTracks& Tracks() const { return _tracks; }

  // Starts afresh, undressed and with empty tracks. Subscriptions stay.
  void Load(SkeletonDataPtr data);

  Vec2 BoneWorldPosition(std::string_view bone) const;
  // Keeps one bone's x axis on a point of the world, until it is given none. It eases in and out.
  void AimBone(std::string_view bone, std::optional<Vec2> worldTarget);

 protected:
  // `unitsPerPixel` is the size of the skeleton's pixels in the space of its object.
  SkeletonPlayer(SkeletonDataPtr data, float unitsPerPixel);
  ~SkeletonPlayer() = default;

  // `owner` is the component that this is a part of.
  void PlayWith(Component& owner);
  // From the skeleton's space to wherever `objectTransform` leads.
  Affine Placement(const Affine& objectTransform) const;
  void DrawSkeleton(Batcher& batcher, const Affine& objectTransform, Color tint) const;

 private:
  friend class PoseSystem;

  struct Aim {
    std::string Bone;
    std::optional<Vec2> WorldTarget;
    // In the skeleton's space, so that it travels along while the aim eases out.
    Vec2 LastTarget{};
    float Weight = 0;
  };

  void Advance();
  void ApplyAim(float seconds);

  engine::Skeleton _skeleton;
  AnimationTracks _tracks;
  float _unitsPerPixel;
  Component* _owner = nullptr;
  Aim _aim;
};

}  // namespace engine
