// A help that can be bought for one attempt at a campaign stage.
#pragma once

#include "models/economy/currency.h"
#include "models/enums/campaign_enums.h"

namespace zubo {

struct PowerUp {
  PowerUpType Type{};
  // The first use of each type is free.
  Currency Price;

  void Fields(Wire& wire);
};

}  // namespace zubo
