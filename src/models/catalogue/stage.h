// The tuning of one campaign stage.
#pragma once

#include "models/common/record.h"

namespace zubo {

struct Stage {
  // Seconds: the most that is allowed, and what a flawless run takes.
  std::int16_t TimeLimit = 0;
  std::int16_t BestTime = 0;
  std::int16_t MaxScore = 0;
  std::uint8_t BananaCount = 0;

  void Fields(Wire& wire);
};

}  // namespace zubo
