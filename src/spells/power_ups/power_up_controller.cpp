#include "spells/power_ups/power_up_controller.h"

#include "race/campaign/campaign_controller.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/zubo.h"

namespace zubo {

bool PowerUpController::IsPowerUpUsed(PowerUpType type) const {
  const Handle<CampaignController> campaign = ZuBo::Instance()->CampaignController;
  return campaign && campaign->CampaignLevelController &&
         std::ranges::count(campaign->CampaignLevelController->UsedPowerups, type) > 0;
}

}  // namespace zubo
