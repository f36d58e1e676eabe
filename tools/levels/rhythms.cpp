/*
 * Searches a grid of fixed rhythms for those that finish a stage within its time limit.
 * FinishingRhythms tries each rhythm in a Practice of its own, and CheckRhythms spreads the stages
 * over child processes and counts those that pass. Stages that are allowed to fall are still tried
 * and printed, but do not fail the check.
 */
#include "levels/rhythms.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "levels/child_process.h"
#include "levels/derived_files.h"
#include "levels/level_source.h"
#include "levels/practice.h"

namespace zubo::levels {
namespace {

// Holds for physics steps of 0.02 s. The grid is laid out in tenths and stored in steps.
constexpr int StepsPerTenth = 5;
constexpr int FewestTenths = 1;
constexpr int MostHoldTenths = 20;
constexpr int MostReleaseTenths = 15;
constexpr std::array WaitTenths{0, 5};
constexpr int FirstRhythmStage = 5;

std::string Describe(const Rhythm& rhythm) {
  return fmt::format("wait {:.1f} s, hold {:.1f} s, let go {:.1f} s",
                     rhythm.WaitSteps * Time::StepSeconds, rhythm.HoldSteps * Time::StepSeconds,
                     rhythm.ReleaseSteps * Time::StepSeconds);
}

}  // namespace

// 2 waits, 20 holds and 15 releases make 600 rhythms. Those without a wait come first, so they are
// also the first to be named as an example.
std::vector<Rhythm> RhythmGrid() {
  std::vector<Rhythm> grid;
  for (const int wait : WaitTenths) {
    for (int hold = FewestTenths; hold <= MostHoldTenths; ++hold) {
      for (int release = FewestTenths; release <= MostReleaseTenths; ++release) {
        grid.push_back({wait * StepsPerTenth, hold * StepsPerTenth, release * StepsPerTenth});
      }
    }
  }
  return grid;
}

bool FinishesTo(const LevelDefinition& level, const Rhythm& rhythm, float seconds) {
  Practice practice(level);
  for (int step = 0; step < rhythm.WaitSteps; ++step) practice.Step(false);
  const int beat = rhythm.HoldSteps + rhythm.ReleaseSteps;
  // The wait is part of the allowed time: 60 s is about 3000 steps, and a wait of 25 leaves 2975.
  const int steps = static_cast<int>(seconds / Time::StepSeconds) - rhythm.WaitSteps;
  for (int step = 0; step < steps; ++step) {
    // Death is tested before arrival, so a racer with both against its name has failed.
    if (practice.HasDied()) return false;
    if (practice.HasArrived()) return true;
    // With 40 steps held and 20 let go, step 130 is 10 into its beat and pressed, and step 100 is
    // 40 into it and not.
    practice.Step(step % beat < rhythm.HoldSteps);
  }
  return false;
}

std::vector<Rhythm> FinishingRhythms(const LevelDefinition& level) {
  // Worked out once, before any rhythm is tried, because it plays the stored run in a Practice of
  // its own. It throws if that run does not finish.
  const auto limit = static_cast<float>(StageTimeLimit(level));
  std::vector<Rhythm> finishing;
  std::ranges::copy_if(RhythmGrid(), std::back_inserter(finishing),
                       [&](const Rhythm& rhythm) { return FinishesTo(level, rhythm, limit); });
  return finishing;
}

bool MustResistRhythms(LevelId id) {
  // River stages 1 to 4 may fall to a rhythm. River from 5 on and the stages of all other episodes
  // may not, and race levels are not held to it.
  return id.IsStage() && (id.Episode != EpisodeType::River || id.Number >= FirstRhythmStage);
}

bool CheckRhythms(std::span<const LevelId> ids, int jobs) {
  std::vector<LevelId> stages;
  std::ranges::copy_if(ids, std::back_inserter(stages), &LevelId::IsStage);
  const auto count = static_cast<int>(stages.size());
  const int resisting = RunInChildren(count, jobs, [&](int index) {
    const LevelId id = stages[index];
    const std::vector<Rhythm> finishing = FinishingRhythms(ReadLevel(id));
    if (finishing.empty()) {
      fmt::print("{}: no rhythm finishes it\n", id.Name());
      return true;
    }
    fmt::print("{}: falls to {} of {} rhythms, as to {}{}\n", id.Name(), finishing.size(),
               RhythmGrid().size(), Describe(finishing.front()),
               MustResistRhythms(id) ? "" : " (allowed this early)");
    return !MustResistRhythms(id);
  });
  fmt::print("{} of {} stages stand as they should against a fixed rhythm\n", resisting, count);
  return resisting == count;
}

}  // namespace zubo::levels
