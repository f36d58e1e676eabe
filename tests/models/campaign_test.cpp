/*
 * Checks the campaign's arithmetic with fixed numbers: the episode of a level, the experience a
 * level needs, and the score, stars and rewards of a run. ScoreStage takes the earlier progress as
 * an argument and returns the new one, so the replay test feeds each outcome into the next call.
 */
#include <gtest/gtest.h>

#include "models/campaign/campaign_helpers.h"
#include "models/campaign/stage_scoring.h"

namespace zubo {

namespace {

constexpr Stage SomeStage{.TimeLimit = 60, .BestTime = 20, .MaxScore = 2000, .BananaCount = 10};
constexpr CampaignRewards SomeRewards{80, 8, 10, 25, 15, 20};

TEST(CampaignHelpers, MapLevelsToEpisodesAndExperience) {
  // An episode has 12 levels, so 12 is the last of the first and 13 opens the second. Level 0
  // counts as episode 1.
  const int episodes[][2] = {{0, 1}, {12, 1}, {13, 2}, {60, 5}};
  for (const auto [levelId, episode] : episodes) {
    EXPECT_EQ(CampaignHelpers::GetEpisodeFromLevelId(levelId), episode);
  }
  const int requirements[][2] = {{0, 0},     {1, 0},      {2, 120},    {3, 286},
                                 {4, 482},   {5, 699},    {10, 2000},  {12, 2590},
                                 {25, 6990}, {50, 16990}, {100, 40000}};
  for (const auto [level, experience] : requirements) {
    EXPECT_EQ(CampaignHelpers::GetExperienceRequirementForLevel(level), experience);
  }
}

TEST(StageScoring, OneStarTakesAFinishAndThreeAGoodRun) {
  const struct {
    FinishCampaignLevelRequest Run;
    int Score, Stars;
  } cases[] = {
      {{1, 20, 10, 0}, 2000, 3},         {{1, 20, 0, 0}, 1300, 2},
      {{1, 60, 10, 0}, 1200, 2},         {{1, 45, 10, 0}, 1500, 3},
      {{1, 46, 10, 0}, 1480, 2},         {{1, 35, 0, 0}, 1000, 2},
      {{1, 35, 0, 1}, 920, 1},           {{1, INT16_MAX, 0, 255}, 100, 1},
      {{1, INT16_MIN, 255, 0}, 2000, 3},
  };
  for (const auto& [run, score, stars] : cases) {
    const StageOutcome outcome = ScoreStage(run, SomeStage, {}, SomeRewards);
    EXPECT_EQ(outcome.Score, score) << run.Duration;
    EXPECT_EQ(outcome.Progress.Stars, stars) << run.Duration;
    EXPECT_LE(outcome.CollectedBananas, SomeStage.BananaCount);
  }
}

TEST(StageScoring, AReplayKeepsTheBestAndPaysLess) {
  const StageOutcome first = ScoreStage({6, 20, 2, 0}, SomeStage, {}, SomeRewards);
  EXPECT_EQ(first.Progress, (CampaignProgress{6, 0, 1440, 2}));
  EXPECT_EQ(first.Experience, 120 + 2 * 10);
  // Two collected bananas, 15 for the finish and 20 for each of two new stars make 57.
  EXPECT_EQ(first.EarnedBananas, 2 + 15 + 2 * 20);

  const StageOutcome worse = ScoreStage({6, 60, 0, 3}, SomeStage, first.Progress, SomeRewards);
  // The score and stars of the better run stay, while the second number follows the new run from 0
  // to 3.
  EXPECT_EQ(worse.Progress, (CampaignProgress{6, 3, 1440, 2}));
  EXPECT_EQ(worse.Experience, 30);
  EXPECT_EQ(worse.EarnedBananas, 15);

  const StageOutcome better = ScoreStage({6, 20, 10, 0}, SomeStage, worse.Progress, SomeRewards);
  // A replay gives a quarter of the 120, and the 10 is for the one star gained since.
  EXPECT_EQ(better.Experience, 30 + 10);
  EXPECT_EQ(better.EarnedBananas, 10 + 15 + 20);
}

}  // namespace

}  // namespace zubo
