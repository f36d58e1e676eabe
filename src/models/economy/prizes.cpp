#include "models/economy/prizes.h"

#include <cmath>

namespace zubo {

namespace {

// A prize is split in two pools, and each is shared in proportion to 1 / (rank + offset): a steep
// one with offset 1 and a flat one with offset 23. The sum of those weights is a difference of
// harmonic numbers, with H(x) ~ ln x + gamma + 1/2x - 1/12x^2. The mix of single and double
// precision is the server's.
constexpr double EulerGamma = 0.57721;
constexpr float SteepPool = 0.5714286F;
constexpr double FlatPool = 0.4285714328289032;
constexpr std::int64_t FlatOffset = 23;
constexpr double HarmonicOfFlatOffset = 3.7342915534973145;

float Reciprocal(std::int64_t value) { return 1 / static_cast<float>(value); }

template <class Real>
Real Harmonic(std::int64_t x) {
  const Real logarithm = std::log(static_cast<float>(x));
  return logarithm + static_cast<Real>(EulerGamma) + Reciprocal(2 * x) - Reciprocal(12 * x * x);
}

}  // namespace

std::uint32_t CalculateHourlyReward(std::uint8_t playerLevel, std::uint8_t hourlyRewardConstant) {
  constexpr int Step = 5;
  const auto root = static_cast<float>(std::pow(playerLevel, static_cast<double>(1.0F / 3)));
  const float steps = root * static_cast<float>(hourlyRewardConstant) / Step;
  return static_cast<std::uint32_t>(std::nearbyint(steps)) * Step;
}

const Reward* DailyRewardOfDay(const std::vector<Reward>& calendar, std::size_t day) {
  return calendar.empty() ? nullptr : &calendar[day % calendar.size()];
}

Currency CalculatePrize(const Leaderboard& leaderboard, std::int32_t rank) {
  constexpr int Step = 10;
  const int winners = leaderboard.WinningPlayerCount;
  // A rank below the first is no place on the board, and wins nothing.
  if (rank < 1 || rank > winners) {
    return {};
  }
  const bool isSoft = leaderboard.TotalPrize.Soft != 0;
  const auto total =
      static_cast<float>(isSoft ? leaderboard.TotalPrize.Soft : leaderboard.TotalPrize.Hard);

  const float steep = Reciprocal(rank + 1) / (Harmonic<float>(winners + 1) - 1) * total * SteepPool;
  const double flat = Reciprocal(rank + FlatOffset) /
                      (Harmonic<double>(winners + FlatOffset) - HarmonicOfFlatOffset) * total *
                      FlatPool;
  const float whole = std::nearbyint(static_cast<float>(flat + steep));
  const auto prize = static_cast<std::uint32_t>(std::nearbyint(whole / Step)) * Step;
  return isSoft ? Currency{.Soft = prize} : Currency{.Hard = prize};
}

Reward ScorePartOfRaceReward(const Reward& placeReward) {
  Reward part(Currency{.Pvp = placeReward.Score});
  part.Score = placeReward.Score;
  return part;
}

Reward PodiumPartOfRaceReward(Reward placeReward) {
  placeReward.Resource.Currency.Pvp = 0;
  placeReward.Score = 0;
  return placeReward;
}

}  // namespace zubo
