// One button of the power-up bar.
#pragma once

#include "foundation/prelude.h"
#include "models/enums/campaign_enums.h"

namespace engine::ui {
class Image;
}

namespace zubo {

class PowerUpEntry final : public Component {
 public:
  void OnClick() const;

  PowerUpType Type{};
  Handle<ui::Image> Icon;
};

}  // namespace zubo
