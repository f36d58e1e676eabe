// What a finished run of a campaign stage is worth.
#pragma once

#include "models/catalogue/stage.h"
#include "models/messages/campaign_messages.h"

namespace zubo {

struct CampaignRewards {
  // For finishing a stage the first time: this for the first stage, and more for each later one.
  std::uint16_t FirstStageExperience = 0;
  std::uint16_t ExperiencePerStage = 0;
  // For each star that the stage had not given before.
  std::uint16_t ExperiencePerStar = 0;
  // Of the first finish, for each later one.
  std::uint8_t ReplayExperiencePercent = 0;
  // On top of those collected; again only new stars count.
  std::uint8_t BananasPerFinish = 0;
  std::uint8_t BananasPerStar = 0;
};

// Before any boost doubles it.
struct StageOutcome {
  // From 1 to the stage's maximum: a score of 0 would mean that none is recorded.
  std::int16_t Score = 0;
  // The stage's entry from now on: the best score and stars so far, and the deaths of this run.
  CampaignProgress Progress;
  std::int32_t Experience = 0;
  std::uint8_t CollectedBananas = 0;
  std::uint8_t EarnedBananas = 0;
};

// One for any finish, two from half the maximum and three from three quarters.
std::uint8_t StarsForScore(int score, const Stage& stage);

// The run is as a client reported it, so any values are safe.
StageOutcome ScoreStage(const FinishCampaignLevelRequest& run, const Stage& stage,
                        const CampaignProgress& before, const CampaignRewards& rewards);

}  // namespace zubo
