// Beside a page-snapping scroll view: fits pages that were drawn for 4:3 to the screen's shape.
#pragma once

#include <vector>

#include "foundation/display/aspect_ratio_scaler.h"

namespace zubo {

class AspectScrollSnapHelper final : public Component {
 public:
  std::vector<Handle<AspectRatioScaler>> LevelRatioScalers;

  void SetPageStep();

 private:
  void OnStart() override;

  float _scaleCoefficient = 1;
};

}  // namespace zubo
