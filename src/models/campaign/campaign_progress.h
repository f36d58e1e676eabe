// How a player has done on one campaign stage.
#pragma once

#include "models/common/record.h"

namespace zubo {

struct CampaignProgress {
  std::uint8_t LevelId = 0;
  std::uint8_t DeathCount = 0;
  std::int16_t Score = 0;
  std::uint8_t Stars = 0;

  bool IsCompleted() const { return Stars != 0; }

  bool operator==(const CampaignProgress&) const = default;

  void Fields(Wire& wire);
};

}  // namespace zubo
