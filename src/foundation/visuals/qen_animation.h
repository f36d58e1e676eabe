// Scales an object open or closed, replacing the tween that did so before.
#pragma once

#include <optional>

#include "foundation/prelude.h"

namespace zubo {

class QenAnimation {
 public:
  // `Open` activates the object first, and `Close` deactivates it at the end.
  enum class AnimationTypes : uint8_t { None = 0, Close = 1, Open = 2 };

  static void Scale(Object& object, std::optional<Tween>& descr, Vec2 from, Vec2 to,
                    float scaleTime, Ease easing, float delay = 0,
                    AnimationTypes animationType = AnimationTypes::None,
                    Action actionToInvokeAfterScale = {});
  static void CancelTween(const std::optional<Tween>& descr);
};

}  // namespace zubo
