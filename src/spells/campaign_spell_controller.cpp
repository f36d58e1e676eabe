/*
 * Ties the spell controller to the campaign's panel and its one racer. The local user is passed to
 * ExecuteSpell for both ids.
 */
#include "spells/campaign_spell_controller.h"

#include "race/scenery/player_controller.h"
#include "server_client/client.h"
#include "ui_framework/content_type.h"

namespace zubo {

CampaignSpellController::CampaignSpellController()
    : SpellController(ContentType::CampaignGamePanel) {}

void CampaignSpellController::InitializeSinglePlayer(PlayerControllerBase& player) {
  InitializePlayers({player.CharacterController});
}

void CampaignSpellController::UseSpell(SpellId spellId) {
  const int64_t userId = Client::PlayerProfile.UserId;
  // Replaced on each cast, and set before the spell is executed.
  AffectedPlayerIds = {userId};
  ExecuteSpell(Client::GameConfig.Spells.Find(spellId), userId, userId);
}

}  // namespace zubo
