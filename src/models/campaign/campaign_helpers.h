// The arithmetic of campaign stages and player levels.
#pragma once

#include <cstdint>

namespace zubo {

namespace CampaignHelpers {

inline constexpr int EpisodeLevelCount = 12;
inline constexpr int EpisodeCount = 5;
inline constexpr int LevelCount = EpisodeCount * EpisodeLevelCount;
inline constexpr int MaxStars = 3;
inline constexpr int EpisodeStarCount = EpisodeLevelCount * MaxStars;

// The value of the `EpisodeType`: 1 for the levels 1 to 12, and so on.
constexpr std::uint8_t GetEpisodeFromLevelId(std::uint8_t levelId) {
  return static_cast<std::uint8_t>((levelId - 1) / EpisodeLevelCount + 1);
}

// The experience needed to leave a player level. It is 0 for level 1, so the server gives a new
// account a first requirement of its own.
std::int32_t GetExperienceRequirementForLevel(std::uint8_t level);

}  // namespace CampaignHelpers

}  // namespace zubo
