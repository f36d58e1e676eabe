/*
 * Races a strong and a weak bot over many seeds on each race level and compares the results with
 * the two standards. Each seed runs in its own child process, which leaves its finish times in
 * shared memory; the parent then tallies them and prints a line. A separate timing of whole frames
 * is printed at the end and has no say in the result.
 */
#include "levels/bot_figures.h"

#include <chrono>

#include "levels/bot_race.h"
#include "levels/child_process.h"
#include "levels/level_source.h"

namespace zubo::levels {
namespace {

// Below any real time, so Tally can tell it by its sign.
constexpr float NotFinished = -1;

struct SeedResult {
  float Strong = NotFinished;
  float Weak = NotFinished;
};

struct Results {
  std::array<SeedResult, BotSeeds> Seeds;
};

struct Tally {
  int InTime = 0;
  float TotalSeconds = 0;
  int Finished = 0;

  // A bot that finishes after the limit still counts in the mean. Strong bots can do so, since the
  // race runs on to the weak bots' longer limit.
  void Add(float seconds, float limit) {
    if (seconds < 0) return;
    ++Finished;
    TotalSeconds += seconds;
    if (seconds <= limit) ++InTime;
  }
  // Divides by all seeds, not by those that finished, so a bot that never arrives lowers the
  // share. Of 50 seeds, 48 give 0.96 and meet a standard of 0.95; 47 give 0.94 and miss it.
  float Share() const { return static_cast<float>(InTime) / BotSeeds; }
  float Mean() const { return Finished > 0 ? TotalSeconds / static_cast<float>(Finished) : 0; }
};

// Both bots of a seed race at once: racers never meet, and no server casts their spells.
SeedResult RaceSeed(const LevelDefinition& level, int seed) {
  // Seeds 1 to 50 go to the strong bots and 51 to 100 to the weak ones, so no two bots of a level
  // share a seed.
  const std::array entrants{BotRace::Entrant{StrongBots.Strength, seed},
                            BotRace::Entrant{WeakBots.Strength, seed + BotSeeds}};
  VirtualClock clock;
  SeedResult result;
  {
    BotRace race(clock, level, entrants);
    race.RunUntilFinished(WeakBots.Limit);
    result = {race.FinishSeconds(0).value_or(NotFinished),
              race.FinishSeconds(1).value_or(NotFinished)};
  }
  ResetEngine();
  return result;
}

bool MeasureLevel(LevelId id, int jobs) {
  const LevelDefinition level = ReadLevel(id);
  const Shared<Results> results;
  // Each child writes only its own slot, so no lock is needed. The slots start as not finished,
  // and a child that dies before it writes therefore counts as two bots that did not arrive.
  RunInChildren(BotSeeds, jobs, [&](int seed) {
    results->Seeds[static_cast<size_t>(seed)] = RaceSeed(level, seed + 1);
    return true;
  });
  Tally strong;
  Tally weak;
  for (const SeedResult& result : results->Seeds) {
    strong.Add(result.Strong, StrongBots.Limit);
    weak.Add(result.Weak, WeakBots.Limit);
  }
  // If no strong bot finishes, its mean of 0 would pass as faster, but its share of 0 already
  // fails the level.
  const bool holds = strong.Share() >= StrongBots.Share && weak.Share() >= WeakBots.Share &&
                     strong.Mean() < weak.Mean();
  fmt::print(
      "{:<17} strength {}: {:3.0f} % within {:.0f} s, mean {:5.1f} s; strength {}: {:3.0f} %"
      " within {:.0f} s, mean {:5.1f} s{}\n",
      id.Name(), StrongBots.Strength, 100 * strong.Share(), StrongBots.Limit, strong.Mean(),
      WeakBots.Strength, 100 * weak.Share(), WeakBots.Limit, weak.Mean(), holds ? "" : "  (short)");
  std::fflush(stdout);
  return holds;
}

}  // namespace

bool MeasureBots(std::span<const LevelId> ids, int jobs) {
  bool holds = true;
  std::optional<LevelId> first;
  for (const LevelId id : ids) {
    if (id.IsStage()) continue;
    // The measurement stands before the && so that a level that falls short does not keep later
    // ones from being measured and printed.
    holds = MeasureLevel(id, jobs) && holds;
    if (!first) first = id;
  }
  // The whole frame is timed, level and physics included, so this bounds what the bots cost.
  if (first) {
    fmt::print("A frame with three thinking bots on {} takes {:.3f} ms\n", first->Name(),
               MeasureBotCost(*first));
  }
  return holds;
}

double MeasureBotCost(LevelId id) {
  constexpr int Frames = 1200;
  const LevelDefinition level = ReadLevel(id);
  const std::array entrants{BotRace::Entrant{100, 1}, BotRace::Entrant{60, 2},
                            BotRace::Entrant{20, 3}};
  VirtualClock clock;
  BotRace race(clock, level, entrants);
  using Clock = std::chrono::steady_clock;
  // Real time, taken after the level and the bots are built, so that only the frames count.
  const Clock::time_point begin = Clock::now();
  for (int frame = 0; frame < Frames; ++frame) race.RunFrame();
  const std::chrono::duration<double, std::milli> spent = Clock::now() - begin;
  ResetEngine();
  return spent.count() / Frames;
}

}  // namespace zubo::levels
