// Switches the skeleton on its object off while that is far behind or ahead of the player's camera.
#pragma once

#include "engine/animation/skeleton_animation.h"
#include "foundation/prelude.h"

namespace zubo {

class SkeletenRendererOptimizer final : public Component {
 public:
  explicit SkeletenRendererOptimizer(Handle<Object> mainCamera) : _mainCamera(mainCamera) {}

 private:
  static constexpr float ReachBehind = 10;
  static constexpr float ReachAhead = 30;

  void OnStart() override { _skeletonAnimation = Host().Get<SkeletonAnimation>(); }
  void OnFrame() override {
    const float ahead = Host().Position().x - _mainCamera->Position().x;
    _skeletonAnimation->SetEnabled(ahead >= -ReachBehind && ahead <= ReachAhead);
  }

  Handle<Object> _mainCamera;
  Handle<SkeletonAnimation> _skeletonAnimation;
};

}  // namespace zubo
