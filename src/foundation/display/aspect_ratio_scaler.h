// Scales one page of the campaign map to the screen's shape, once.
#pragma once

#include "foundation/prelude.h"

namespace zubo {

class AspectRatioScaler final : public Component {
 public:
  Handle<Object> TransformToScale;

  void ScaleLevel(float scaleCoefficient) {
    if (std::exchange(_isScaled, true)) return;
    TransformToScale->SetLocalScale(TransformToScale->LocalScale() * scaleCoefficient);
  }

 private:
  void OnStart() override { _isScaled = false; }

  bool _isScaled = false;
};

}  // namespace zubo
