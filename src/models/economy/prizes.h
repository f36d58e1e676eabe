// The amounts that the server grants and the client shows beforehand, so that both must agree.
#pragma once

#include <vector>

#include "models/catalogue/league.h"

namespace zubo {

// Bananas: a multiple of five that grows with the cube root of the level.
std::uint32_t CalculateHourlyReward(std::uint8_t playerLevel, std::uint8_t hourlyRewardConstant);

// The reward of a day of the daily calendar, which starts again after its last day. Null for a
// calendar that has no days.
const Reward* DailyRewardOfDay(const std::vector<Reward>& calendar, std::size_t day);

// A rank's share of the leaderboard's prize, in tens; nothing beyond the winning ranks.
Currency CalculatePrize(const Leaderboard& leaderboard, std::int32_t rank);

// A race pays in two parts, which the result popup and the podium claim one each: the score with as
// many badges, and everything else.
Reward ScorePartOfRaceReward(const Reward& placeReward);
Reward PodiumPartOfRaceReward(Reward placeReward);

}  // namespace zubo
