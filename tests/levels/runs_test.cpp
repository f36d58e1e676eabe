/*
 * Checks which levels can be finished, and that bad runs and layouts are told from good ones. Some
 * tests step a Practice in a beat of holding and letting go, others replay a parsed or searched
 * run through Practice::Play, and the rest ask the rhythm, entry and parsing checks for a verdict.
 * A test that needs an obstacle puts it into its own local level.
 */
#include <gmock/gmock.h>

#include "levels/level_source.h"
#include "levels/practice.h"
#include "levels/rhythms.h"
#include "levels/run_search.h"

namespace zubo::levels {
namespace {

constexpr LevelId FirstStage{EpisodeType::River, LevelKind::Stage, 1};

// Each beat asks how many steps to hold and how many to fly.
bool RhythmArrives(const LevelDefinition& level,
                   const std::function<std::pair<int, int>()>& nextBeat) {
  // Ends a try in which the racer neither dies nor arrives; at 40 and 15 steps a beat, that is
  // after about 27 beats. The count is compared between beats, so the last beat may run past it. A
  // beat of no steps would never move the count, so nextBeat must ask for at least one.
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
  // Eleven holds by six flights make 66 steady rhythms, and the stage must forgive them all.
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

TEST(RunsTest, TheRhythmCheckFindsTheFirstStagesBeatAndNotOneThroughSpikes) {
  LevelDefinition level = ReadLevel(FirstStage);
  const Rhythm plain{.HoldSteps = 40, .ReleaseSteps = 15};
  EXPECT_TRUE(FinishesTo(level, plain, 45));
  EXPECT_FALSE(FinishesTo(level, plain, 5)) << "too slow";
  EXPECT_FALSE(FinishesTo(level, {.HoldSteps = 5, .ReleaseSteps = 75}, 45)) << "only falls";
  // A wall of spikes from the water to the ceiling before the finish.
  level.Rocks.push_back({.Kind = RockKind::Spikes,
                         .Center = {level.Finish.Min.x - 4, 0.5F},
                         .Outline = {{-0.5F, -6.5F}, {0.5F, -6.5F}, {0.5F, 6.5F}, {-0.5F, 6.5F}}});
  // The same arguments passed before the wall was added, so the wall alone turns the answer. It
  // spans heights -6 to 7 around its centre at 0.5.
  EXPECT_FALSE(FinishesTo(level, plain, 45));
  EXPECT_FALSE(MustResistRhythms({EpisodeType::River, LevelKind::Stage, 4}));
  EXPECT_TRUE(MustResistRhythms({EpisodeType::River, LevelKind::Stage, 5}));
  EXPECT_TRUE(MustResistRhythms({EpisodeType::Swamp, LevelKind::Stage, 1}));
  EXPECT_FALSE(MustResistRhythms({EpisodeType::Swamp, LevelKind::Race, 1}));
}

TEST(RunsTest, APilotThrownOffItsRunStillFinishesEveryRace) {
  // The release is set at x 100, 128 units from the press 0.8 earlier; the recorded run further
  // down covers about 4 in its first 0.72.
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
  // Were a plain beat enough here, a found run would not show that the search can go round the
  // rock, which fills heights -6 to -2.
  ASSERT_FALSE(RhythmArrives(level, 35, 15));
  const std::optional<drive::Run> run = FindRun(level);
  ASSERT_TRUE(run);
  EXPECT_TRUE(Practice(level).Play(*run).IsFinished);

  // This one fills heights -7 to 7 and stands before the finish, which begins at x -12.
  level.Rocks = {{RockKind::Spikes, {-23, 0}, {{-1, -7}, {1, -7}, {1, 7}, {-1, 7}}}};
  EXPECT_FALSE(FindRun(level));
}

// This run finished only because a blade cut its rope at one exact moment: a frame later, as the
// map brings the stage on, the racer flew higher and struck a rock.
TEST(RunsTest, ARunThatLeansOnACutRopeIsRefused) {
  constexpr LevelId Clockworks{EpisodeType::Swamp, LevelKind::Stage, 11};
  const LevelDefinition level = ReadLevel(Clockworks);
  const auto cut = drive::Run::Parse(R"(start 6.00
press 0.00 -28.00 -2.01
release 0.72 -24.27 -1.11
press 0.86 -23.13 -1.43
release 1.64 -14.36 -1.43
press 2.04 -10.26 -0.84
release 2.70 -2.35 -0.60
press 3.36 4.35 -1.08
release 3.78 10.21 -1.93
press 4.08 14.65 -1.63
release 4.56 22.03 -2.06
press 4.96 28.02 -1.23
release 5.32 33.53 -2.01
press 5.72 39.96 -2.14
release 6.14 47.28 -2.91
press 6.28 49.85 -2.97
release 6.76 58.55 -3.29
press 7.42 69.34 -1.88
release 7.84 76.76 -2.45
press 8.24 83.67 -1.32
release 8.54 88.57 -1.54
press 9.38 101.18 -3.04
release 10.50 116.65 4.21
)");
  const Practice::Outcome outcome = Practice(level).Play(cut);
  EXPECT_TRUE(outcome.IsFinished);
  EXPECT_TRUE(outcome.IsRopeCut);
  EXPECT_FALSE(BananasAfterAnyEntry(level, cut));
  // The stage's stored run passes the same check, so the refusal above is due to the cut run and
  // not to the stage.
  EXPECT_TRUE(BananasAfterAnyEntry(level, drive::Run::Load(Clockworks)));
}

TEST(RunsTest, ARunThatNoFingerCouldPlayIsRefused) {
  // In turn: no text at all, a hold of just 0.08, a release with no press before it, and a
  // coordinate that is not a number.
  for (const char* text : {"", "start 0\npress 0 0 0\nrelease 0.08 0 0", "start 0\nrelease 0 0 0",
                           "start 0\npress 0 0 x"}) {
    EXPECT_THROW(drive::Run::Parse(text), std::runtime_error) << text;
  }
}

}  // namespace
}  // namespace zubo::levels
