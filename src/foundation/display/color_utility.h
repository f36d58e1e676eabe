// Colours as hue, saturation and value, each 0 to 1, for the screens that tone a league's colour.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/color.h"

namespace zubo::ColorUtility {

struct Hsv {
  float H = 0;
  float S = 0;
  float V = 0;
};

inline Hsv ToHsv(engine::Color c) {
  const float max = std::max({c.R, c.G, c.B});
  const float range = max - std::min({c.R, c.G, c.B});
  float hue = 0;
  if (range > 0) {
    if (max == c.R) {
      hue = std::fmod((c.G - c.B) / range + 6, 6.0f);
    } else if (max == c.G) {
      hue = (c.B - c.R) / range + 2;
    } else {
      hue = (c.R - c.G) / range + 4;
    }
  }
  return {hue / 6, max > 0 ? range / max : 0, max};
}

// Opaque.
inline engine::Color FromHsv(Hsv hsv) {
  const float sector = hsv.H * 6;
  const auto channel = [&](float offset) {
    const float k = std::fmod(offset + sector, 6.0f);
    return hsv.V - hsv.V * hsv.S * std::clamp(std::min(k, 4 - k), 0.0f, 1.0f);
  };
  return {channel(5), channel(3), channel(1), 1};
}

}  // namespace zubo::ColorUtility
