// A fire that grows to its full size when its level is shown. No power-up stops it.
#pragma once

#include "foundation/visuals/qen_animation.h"

namespace zubo {

class Fire final : public Component {
 public:
  // The scale to which it grows.
  Vec2 To{1, 1};
  float Delay = 0;

 private:
  static constexpr float GrowDuration = 1.5f;

  void OnEnable() override {
    QenAnimation::Scale(Host(), _growth, Host().LocalScale(), To, GrowDuration, Ease::InQuart,
                        Delay);
  }
  void OnDisable() override { QenAnimation::CancelTween(_growth); }

  std::optional<Tween> _growth;
};

}  // namespace zubo
