// Short texts that float up in the world and fade, such as what a banana is worth.
#pragma once

#include <string>

#include "foundation/prelude.h"

namespace zubo {

class MovingText final : public Component {
 public:
  // Shown by the instance that was created last. Times are real seconds.
  static void Move(Vec2 from, Vec2 to, Color color, std::string text, float duration, float delay);

 private:
  void OnCreate() override;
  Routine MoveAsync(Vec2 from, Vec2 to, Color color, std::string text, float duration, float delay);
};

}  // namespace zubo
