/*
 * Plays one fixed touch track into a campaign stage or an online race and returns the hashes that
 * drive::Replay yields. PlayReplay gives each run its own driver, lets the scenario reach its
 * starting point, and then feeds in the track instead of calling the scenario's Play.
 * FirstDifference compares the hashes of two such runs.
 */
#include "bench/replays.h"

#include "bench/scenario.h"
#include "drive/runs/replay.h"

namespace zubo::bench {
namespace {

// In steps of 100 ms, which begin and end frames at 30, 60 and 144 frames a second alike. It
// climbs and drops on the rope, and swings through the first pendulums.
constexpr std::string_view Track = R"(press 0 0.5 0.55
drag 10 0.5 0.65
drag 15 0.5 0.6
release 35
press 55 0.5 0.55
drag 65 0.5 0.45
release 90
press 105 0.5 0.55
release 135
press 155 0.5 0.55
drag 160 0.55 0.6
drag 170 0.5 0.55
release 195
press 215 0.5 0.55
release 240
press 270 0.5 0.55
release 300
press 320 0.5 0.55
release 350
press 370 0.5 0.55
)";

drive::Driver::Options ReplayOptions() {
  drive::Driver::Options options = BenchOptions();
  options.TakesScreenshots = false;
  return options;
}

std::vector<uint64_t> PlayReplay(Scenario& scenario, int framesPerSecond) {
  drive::Driver driver(ReplayOptions());
  driver.Launch();
  // Prepare ends in the main menu, where Enter starts, so the order matters.
  scenario.Prepare(driver);
  scenario.Enter(driver);
  std::vector<uint64_t> hashes =
      drive::Replay(driver, drive::InputTrack::Parse(Track), framesPerSecond, ReplaySteps);
  driver.Quit();
  return hashes;
}

}  // namespace

std::vector<uint64_t> ReplayCampaignStage(int stage, int framesPerSecond) {
  CampaignScenario scenario(stage);
  return PlayReplay(scenario, framesPerSecond);
}

std::vector<uint64_t> ReplayOnlineRace(int framesPerSecond) {
  OnlineRaceScenario scenario;
  return PlayReplay(scenario, framesPerSecond);
}

std::vector<ReplayScenario> ReplayScenarios() {
  const auto stage = [](int number) {
    // `number` is captured by value because the callable outlives this call.
    return ReplayScenario{fmt::format("stage_{}", number), [number](int framesPerSecond) {
                            return ReplayCampaignStage(number, framesPerSecond);
                          }};
  };
  return {stage(StillStage), stage(PendulumStage), {"online", &ReplayOnlineRace}};
}

std::optional<size_t> FirstDifference(std::span<const uint64_t> one,
                                      std::span<const uint64_t> other) {
  // The comparison stops at the end of the shorter span, so {7, 8} against {7, 8, 9} gives 2; only
  // spans equal in length and content give none.
  const auto [a, b] = std::ranges::mismatch(one, other);
  if (a == one.end() && b == other.end()) return std::nullopt;
  return static_cast<size_t>(a - one.begin());
}

}  // namespace zubo::bench
