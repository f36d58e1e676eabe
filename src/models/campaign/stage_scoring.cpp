/*
 * Turns a reported run into a score, stars, experience and bananas. `ScoreStage` first computes
 * the score, derives the stars from it and merges both with the earlier progress. The rewards then
 * depend on how many stars that merge added, so the progress must be settled before them.
 */
#include "models/campaign/stage_scoring.h"

#include <algorithm>
#include <limits>

namespace zubo {

namespace {

// In thousandths of the maximum score. Neither speed alone nor bananas alone reach the third star,
// and deaths alone never cost a flawless run its second.
constexpr int Whole = 1000;
// The three shares add up to `Whole`, so a run's share never exceeds 1000 and its score never
// exceeds the stage's maximum.
constexpr int FinishShare = 250;
constexpr int TimeShare = 400;
constexpr int BananaShare = Whole - FinishShare - TimeShare;
constexpr int DeathPenalty = 40;
constexpr int MostDeathsCounted = 5;

constexpr int Percent = 100;

// A stage that offers nothing to achieve gives the full share, which also avoids a division by
// zero. With a limit of 120, a best time of 60 and a run of 90, the time part is 400 * 30 / 60 =
// 200.
int PartOf(int share, int achieved, int possible) {
  return possible > 0 ? share * std::clamp(achieved, 0, possible) / possible : share;
}

std::int16_t ScoreOf(const FinishCampaignLevelRequest& run, const Stage& stage) {
  const int share =
      FinishShare +
      PartOf(TimeShare, stage.TimeLimit - run.Duration, stage.TimeLimit - stage.BestTime) +
      PartOf(BananaShare, run.BananaCount, stage.BananaCount) -
      DeathPenalty * std::min<int>(run.DeathCount, MostDeathsCounted);
  // The worst share is 250 - 5 * 40 = 50, but a small maximum can still round down to 0, so the
  // floor of 1 keeps the run recorded.
  return static_cast<std::int16_t>(std::max(1, stage.MaxScore * share / Whole));
}

}  // namespace

std::uint8_t StarsForScore(int score, const Stage& stage) {
  // Multiplying instead of dividing keeps the limits exact: of 1000, a score of 750 gives three
  // stars and 749 gives two.
  if (4 * score >= 3 * stage.MaxScore) {
    return 3;
  }
  return 2 * score >= stage.MaxScore ? 2 : 1;
}

StageOutcome ScoreStage(const FinishCampaignLevelRequest& run, const Stage& stage,
                        const CampaignProgress& before, const CampaignRewards& rewards) {
  StageOutcome outcome;
  outcome.Score = ScoreOf(run, stage);
  outcome.Progress = {.LevelId = run.LevelId,
                      .DeathCount = run.DeathCount,
                      .Score = std::max(outcome.Score, before.Score),
                      .Stars = std::max(StarsForScore(outcome.Score, stage), before.Stars)};
  // Never negative, because the merged stars are at least the earlier ones.
  const int newStars = outcome.Progress.Stars - before.Stars;

  const int firstFinish =
      rewards.FirstStageExperience + rewards.ExperiencePerStage * std::max(0, run.LevelId - 1);
  // The percentage is 64 bits wide so that the product below cannot overflow. Stars are paid in
  // full even on a replay: a first finish worth 120 at 25 percent gives 30, plus the new stars.
  const std::int64_t percent = before.IsCompleted() ? rewards.ReplayExperiencePercent : Percent;
  outcome.Experience = static_cast<std::int32_t>(firstFinish * percent / Percent) +
                       newStars * rewards.ExperiencePerStar;

  outcome.CollectedBananas = std::min(run.BananaCount, stage.BananaCount);
  const int bananas =
      outcome.CollectedBananas + rewards.BananasPerFinish + newStars * rewards.BananasPerStar;
  // The sum is capped at 255, since a plain cast would wrap 260 to 4.
  outcome.EarnedBananas =
      static_cast<std::uint8_t>(std::min<int>(bananas, std::numeric_limits<std::uint8_t>::max()));
  return outcome;
}

}  // namespace zubo
