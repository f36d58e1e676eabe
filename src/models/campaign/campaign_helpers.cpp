#include "models/campaign/campaign_helpers.h"

#include <cmath>

namespace zubo {

// Each step is rounded to single precision, and the last one half to even, to agree with the
// server.
std::int32_t CampaignHelpers::GetExperienceRequirementForLevel(std::uint8_t level) {
  constexpr float Scale = 200;
  if (level == 0) {
    return 0;
  }
  const auto logarithm = static_cast<float>(std::log10(static_cast<double>(level)));
  return static_cast<std::int32_t>(std::nearbyint(logarithm * static_cast<float>(level) * Scale));
}

}  // namespace zubo
