/*
 * Keeps two marks for each power-up outside the object itself: use in the stage lies in the level
 * controller's UsedPowerups, and the spent free trial lies with the account. Both are answered by
 * searching a list for the type. The two Use overrides here set the stage mark first and then act
 * on the racer or the campaign.
 */
#include "spells/power_ups/power_up_base.h"

#include "engine/text/localization.h"
#include "models/account/account_ledger.h"
#include "race/campaign/campaign_character_controller.h"
#include "race/campaign/campaign_controller.h"
#include "race/campaign/campaign_level_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"

namespace zubo {
namespace {

bool Holds(const std::vector<PowerUpType>& types, PowerUpType type) {
  return std::ranges::find(types, type) != types.end();
}

}  // namespace

CampaignController& PowerUpBase::Campaign() { return *ZuBo::Instance()->CampaignController; }

Sprite PowerUpBase::ImageOf(PowerUpType type) { return Sprite::Named("power_ups/" + NameOf(type)); }

Currency PowerUpBase::Price() const { return Client::GameConfig.PowerUps.At(_type).Price; }

std::string PowerUpBase::GetPowerUpTitle() const {
  return Localization::Translate(fmt::format("PowerUps/{}", _type));
}

std::string PowerUpBase::GetPowerUpDescription() const {
  return Localization::Translate(fmt::format("PowerUps/{}_Desc", _type));
}

std::string PowerUpBase::GetPowerUpBuyText() const {
  // TRY is shown while the free use is left, USE after it.
  return Localization::Translate(IsTrialUsed() ? "PowerUps/USE" : "PowerUps/TRY");
}

bool PowerUpBase::IsUsed() const {
  const ZuBo* const root = ZuBo::Instance();
  // Campaign() dereferences without a test, so both pointers are checked before it is called.
  if (!root || !root->CampaignController) return false;
  const Handle<CampaignLevelController> levels = Campaign().CampaignLevelController;
  return levels && Holds(levels->UsedPowerups, _type);
}

void PowerUpBase::SetUsed() const {
  // The test keeps a kind from being listed twice. A level controller must exist, since IsUsed
  // also answers false without one.
  if (!IsUsed()) Campaign().CampaignLevelController->UsedPowerups.push_back(_type);
}

bool PowerUpBase::IsTrialUsed() const {
  return Holds(Client::AccountInfo.UsedTrialPowerUps, _type);
}

void PowerUpBase::SetTrialUsed() const { Client::Ledger().MarkTrialUsed(_type); }

void StopSwingPowerUp::Use() {
  SetUsed();
  CampaignCharacterController& character = *Campaign().CharacterController();
  character.HoldForStage(character.Statuses().Hold(RacerStatus::StillPendulums));
}

void ExtraTimePowerUp::Use() {
  SetUsed();
  Campaign().EnableTimePowerUp(true);
}

}  // namespace zubo
