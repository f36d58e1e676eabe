// Shifts its object with the device's tilt, within a box around where it started.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

class QenParallax final : public Component {
 public:
  float Speed = 1;
  Vec2 MaxOffset{0.5f, 0.5f};

 private:
  void OnStart() override;
  void OnFrame() override;

  Vec2 _defaultAcceleration{};
  Rect _bounds;
};

}  // namespace zubo
