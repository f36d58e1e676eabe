#include <gmock/gmock.h>

#include "levels/level_source.h"
#include "levels/practice.h"
#include "levels/run_search.h"

namespace zubo::levels {
namespace {

constexpr LevelId FirstStage{EpisodeType::River, LevelKind::Stage, 1};

// Each beat asks how many steps to hold and how many to fly.
bool RhythmArrives(const LevelDefinition& level,
                   const std::function<std::pair<int, int>()>& nextBeat) {
  constexpr int MostSteps = 1500;
  Practice practice(level);
  int step = 0;
  while (step < MostSteps && !practice.HasDied() && !practice.HasArrived()) {
    const auto [holdSteps, flightSteps] = nextBeat();
    for (int beatStep = 0; beatStep < holdSteps + flightSteps; ++beatStep, ++step) {
      if (practice.HasDied() || practice.HasArrived()) break;
      practice.Step(beatStep < holdSteps);
    }
  }
  return practice.HasArrived();
}

bool RhythmArrives(const LevelDefinition& level, int holdSteps, int flightSteps) {
  return RhythmArrives(level, [=] { return std::pair(holdSteps, flightSteps); });
}

TEST(RunsTest, APlainRhythmFinishesTheFirstStage) {
  const LevelDefinition level = ReadLevel(FirstStage);
  for (int hold = 35; hold <= 45; ++hold) {
    for (int flight = 10; flight <= 20; flight += 2) {
      EXPECT_TRUE(RhythmArrives(level, hold, flight)) << hold << " and " << flight << " steps";
    }
  }
  // A hand keeps no steady beat: each press and each flight is a little longer or shorter.
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    engine::Random random(seed);
    EXPECT_TRUE(
        RhythmArrives(level, [&] { return std::pair(random.Range(35, 46), random.Range(10, 21)); }))
        << "seed " << seed;
  }
}

TEST(RunsTest, APilotThrownOffItsRunStillFinishesEveryRace) {
  const auto wrong = drive::Run::Parse("start 0\npress 0 -28 -2\nrelease 0.8 100 0");
  for (const LevelId id : LevelId::All()) {
    if (id.IsStage()) continue;
    const LevelDefinition level = ReadLevel(id);
    EXPECT_TRUE(Practice(level).Play(wrong).IsFinished) << id.Name();
  }
}

TEST(RunsTest, TheSearchGoesRoundARockButNotThroughAWall) {
  LevelDefinition level = ReadLevel(FirstStage);
  level.Finish = {{-12, -6}, {40, -5}};
  level.Bananas.clear();
  level.Rocks = {{RockKind::Spikes, {-17, -4}, {{-1, -2}, {1, -2}, {1, 2}, {-1, 2}}}};
  ASSERT_FALSE(RhythmArrives(level, 35, 15));
  const std::optional<drive::Run> run = FindRun(level);
  ASSERT_TRUE(run);
  EXPECT_TRUE(Practice(level).Play(*run).IsFinished);

  level.Rocks = {{RockKind::Spikes, {-23, 0}, {{-1, -7}, {1, -7}, {1, 7}, {-1, 7}}}};
  EXPECT_FALSE(FindRun(level));
}

TEST(RunsTest, ARunThatNoFingerCouldPlayIsRefused) {
  for (const char* text : {"", "start 0\npress 0 0 0\nrelease 0.08 0 0", "start 0\nrelease 0 0 0",
                           "start 0\npress 0 0 x"}) {
    EXPECT_THROW(drive::Run::Parse(text), std::runtime_error) << text;
  }
}

}  // namespace
}  // namespace zubo::levels
