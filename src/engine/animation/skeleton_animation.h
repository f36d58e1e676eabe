// An animated skeleton in the world, at 100 of its pixels a unit, with its origin on the object.
#pragma once

#include "engine/animation/skeleton_player.h"
#include "engine/render/drawable.h"

namespace engine {

class SkeletonAnimation : public Drawable, public SkeletonPlayer {
 public:
  explicit SkeletonAnimation(SkeletonDataPtr data);
  // By its name under content/skeletons.
  explicit SkeletonAnimation(std::string_view name);

  void Draw(Batcher& batcher) override;
  std::optional<Rect> Bounds() const override;

 protected:
  void OnAttach() override { PlayWith(*this); }
};

}  // namespace engine
