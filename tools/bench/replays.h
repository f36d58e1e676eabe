// The same finger played into a campaign stage and into an online race against three bots, at any
// frame rate: the race must come out the same at each.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zubo::bench {

// A river stage, where nothing moves but the racer, and a swamp stage with swinging pendulums.
inline constexpr int StillStage = 2;
inline constexpr int PendulumStage = 14;
inline constexpr int ReplaySteps = 400;
inline constexpr std::array ReplayFrameRates{30, 60, 144};

// From a launch on new data: `HashSimulation` after each step of the replay.
std::vector<uint64_t> ReplayCampaignStage(int stage, int framesPerSecond);
std::vector<uint64_t> ReplayOnlineRace(int framesPerSecond);

struct ReplayScenario {
  std::string Name;
  std::function<std::vector<uint64_t>(int framesPerSecond)> Play;
};
// The stages' and the race's, under the names that their hashes are kept by.
std::vector<ReplayScenario> ReplayScenarios();

// The first step after which two replays differ, or none.
std::optional<size_t> FirstDifference(std::span<const uint64_t> one,
                                      std::span<const uint64_t> other);

}  // namespace zubo::bench
