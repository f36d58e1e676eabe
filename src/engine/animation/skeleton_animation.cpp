/*
 * Draws an animated skeleton in the world and gives its bounds, both starting from the host
 * object's draw transform.
 */
#include "engine/animation/skeleton_animation.h"

#include "engine/scene/object.h"

namespace engine {

// A skeleton 200 pixels tall comes out 2 units tall.
SkeletonAnimation::SkeletonAnimation(SkeletonDataPtr data)
    : SkeletonPlayer(std::move(data), 1 / PixelsPerUnit) {}

SkeletonAnimation::SkeletonAnimation(std::string_view name)
    : SkeletonAnimation(SkeletonData::Named(name)) {}

void SkeletonAnimation::Draw(Batcher& batcher) {
  DrawSkeleton(batcher, Host().DrawTransform(), Tint);
}

std::optional<Rect> SkeletonAnimation::Bounds() const {
  return Placement(Host().DrawTransform()).Bounds(Skeleton().Bounds());
}

}  // namespace engine
