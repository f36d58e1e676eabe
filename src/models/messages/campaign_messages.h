// The messages of the campaign: finished stages, power-ups and energy.
#pragma once

#include "models/campaign/campaign_progress.h"
#include "models/common/record.h"
#include "models/enums/campaign_enums.h"
#include "models/enums/op_result.h"

namespace zubo {

struct FinishCampaignLevelRequest {
  std::uint8_t LevelId = 0;
  // Whole seconds.
  std::int16_t Duration = 0;
  std::uint8_t BananaCount = 0;
  std::uint8_t DeathCount = 0;

  void Fields(Wire& wire);
};

struct FinishCampaignLevelResponse {
  // The stage's best score and stars after this run.
  zubo::CampaignProgress CampaignProgress;
  // By user id, on the same stage.
  OrderedMap<std::int64_t, zubo::CampaignProgress> FriendCampaignProgresses;
  // The player's level after this run.
  std::uint8_t Level = 0;
  // Of this run.
  std::int32_t Score = 0;
  std::int32_t Experience = 0;
  std::int32_t ExperienceRequirement = 0;
  std::uint8_t EarnedBanana = 0;
  std::uint8_t CollectedBananaCount = 0;
  std::int16_t Duration = 0;

  // The server records every run that it scores, and answers `Success` when the run opens the next
  // stage, `Fail` when not. Any other answer refuses the run, which then counts for nothing.
  static bool IsRecorded(OpResult result) {
    return result == OpResult::Success || result == OpResult::Fail;
  }

  void Fields(Wire& wire);
};

struct UsePowerUpRequest {
  zubo::PowerUpType PowerUpType{};

  void Fields(Wire& wire);
};

struct IncreaseEnergyRequest {
  std::uint8_t Amount = 0;
  bool IsAutomatic = false;

  void Fields(Wire& wire);
};

struct EnergyResponse {
  // The energy gained or spent.
  std::uint8_t Amount = 0;
  // The start of the countdown to the next point of energy.
  DateTime LastIncreasedOn;

  void Fields(Wire& wire);
};

using IncreaseEnergyResponse = EnergyResponse;
using DecreaseEnergyResponse = EnergyResponse;

}  // namespace zubo
