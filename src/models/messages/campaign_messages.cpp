/*
 * Fixes the field order of the campaign messages.
 */
#include "models/messages/campaign_messages.h"

#include "models/wire/field_forms.h"

namespace zubo {

void FinishCampaignLevelRequest::Fields(Wire& wire) {
  wire(LevelId, Duration, BananaCount, DeathCount);
}

void FinishCampaignLevelResponse::Fields(Wire& wire) {
  wire(CampaignProgress, FriendCampaignProgresses, Level, Score, Experience, ExperienceRequirement,
       EarnedBanana, CollectedBananaCount, Duration);
}

void UsePowerUpRequest::Fields(Wire& wire) { wire(As<std::int32_t>(PowerUpType)); }

// The amount is packed here but goes plain in EnergyResponse, although both are single bytes in
// memory, so the two lists aren't interchangeable.
void IncreaseEnergyRequest::Fields(Wire& wire) { wire(Packed(Amount), IsAutomatic); }

void EnergyResponse::Fields(Wire& wire) { wire(Amount, LastIncreasedOn); }

}  // namespace zubo
