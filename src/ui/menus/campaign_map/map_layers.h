// The orders of what must be drawn over every tile of the map, from back to front.
#pragma once

#include "ui_framework/navigation/navigation_layout.h"

namespace zubo {

struct MapLayers {
  static constexpr int Clouds = CanvasOrder::Panels + 1;
  static constexpr int Token = CanvasOrder::Panels + 2;
  static constexpr int Controls = CanvasOrder::Panels + 3;
};

}  // namespace zubo
