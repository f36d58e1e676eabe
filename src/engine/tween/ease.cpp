#include "engine/tween/ease.h"

#include <array>

#include "engine/core/math.h"

namespace engine {
namespace {

float Back(float t) {
  // This much pull makes the curve dip by a tenth.
  constexpr float Pull = 1.70158f;
  return t * t * ((Pull + 1) * t - Pull);
}

float Elastic(float t) {
  constexpr float Period = 0.3f;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / Period);
}

// Seen from its end, this is a ball that falls for one unit of time and then bounces for 1, 1/2 and
// 1/4 units: parabolas of one curvature, each centred on its peak.
float Bounce(float t) {
  const float time = (1 - t) * 2.75f;
  const auto arc = [time](float peak, float halfWidth) {
    return halfWidth * halfWidth - (time - peak) * (time - peak);
  };
  return std::max({arc(0, 1), arc(1.5f, 0.5f), arc(2.25f, 0.25f), arc(2.625f, 0.125f)});
}

// The "in" form of each shape.
constexpr std::array<float (*)(float), 10> Shapes{
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    Back,
    Elastic,
    Bounce,
};

}  // namespace

float Evaluate(Ease ease, float progress) {
  const float t = Clamp01(progress);
  if (ease == Ease::Linear || t == 0 || t == 1) return t;

  const int index = static_cast<int>(ease) - 1;
  const auto in = Shapes[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace engine
