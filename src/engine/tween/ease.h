// Easing curves, which map progress from 0 to 1 onto a value that starts at 0 and ends at 1.
#pragma once

#include <cstdint>

namespace engine {

// After `Linear`, each shape comes as in, out and in-out: `Evaluate` relies on that order.
// clang-format off
enum class Ease : uint8_t {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

float Evaluate(Ease ease, float progress);

}  // namespace engine
