// Sells and applies the campaign's power-ups.
#pragma once

#include "foundation/prelude.h"
#include "models/enums/campaign_enums.h"

namespace zubo {

// TODO(PowerUpController): buying and applying power-ups.
class PowerUpController : public Component {
 public:
  static inline Event<PowerUpType> PowerUpUsed;

  // In the stage being played.
  bool IsPowerUpUsed(PowerUpType type) const;
};

}  // namespace zubo
