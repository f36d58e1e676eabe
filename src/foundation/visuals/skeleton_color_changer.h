// Tints the skeleton on its object, if there is one.
#pragma once

#include "engine/animation/skeleton_animation.h"
#include "foundation/prelude.h"

namespace zubo {

class SkeletonColorChanger final : public Component {
 public:
  Color StartColor;
  bool ChangeColorOnStart = true;

  void ChangeColor(Color color) {
    if (auto* skeleton = Host().Find<SkeletonAnimation>()) skeleton->Tint = color;
  }

 private:
  void OnStart() override {
    if (ChangeColorOnStart) ChangeColor(StartColor);
  }
};

}  // namespace zubo
