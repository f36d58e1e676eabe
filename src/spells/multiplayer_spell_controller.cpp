/*
 * Sends the local player's casts to the party lobby, and runs spells when they arrive through
 * SpellUsed. UseSpell changes nothing on this side; the effect starts in OnSpellUsed. The
 * subscription to SpellUsed is shorter than the component's enabled time: it is taken when play
 * starts or is rejoined, and dropped on leaving the lobby, on disconnection and on disabling.
 */
#include "spells/multiplayer_spell_controller.h"

#include "foundation/display/color_templates.h"
#include "progression/party_lobby_controller.h"
#include "race/scenery/player_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "ui_framework/content_type.h"

namespace zubo {
MultiplayerSpellController::MultiplayerSpellController()
    : SpellController(ContentType::MultiplayerGamePanel) {}

void MultiplayerSpellController::InitializeMultiplayer(const GameController::PlayerMap& players) {
  std::vector<Handle<CharacterController>> characters;
  for (const auto& [userId, player] : players) characters.push_back(player->CharacterController);
  InitializePlayers(characters);
}

void MultiplayerSpellController::UseSpell(SpellId spellId) {
  // Without a party lobby the cast is dropped silently.
  if (Client::PartyLobby) Client::PartyLobby->UseSpell(spellId, Client::PlayerProfile.UserId);
}

std::vector<SpellCardInfo> MultiplayerSpellController::SpellCardInventory() {
  std::vector<SpellCardInfo> cards;
  for (const SpellId id : Client::AccountInfo.SpellDeck) {
    const Spell* spell = Client::GameConfig.Spells.Find(id);
    const uint16_t* owned = Client::AccountInfo.SpellCards.Find(id);
    // Ids without a config record or an entry among the owned cards are skipped. A deck of four
    // with one such id gives three cards, so an index here need not be the deck's slot.
    if (!spell || !owned) continue;
    const Color color = ColorTemplates::Spells::SpellColors.ValueOr(spell->EffectType, {});
    cards.push_back({*spell, color, *owned});
  }
  return cards;
}

void MultiplayerSpellController::OnEnable() {
  if (const auto lobbies = ZuBo::Instance()->PartyLobbyController) {
    lobbies->LocalPlayerRejoinedToMatch.Subscribe(WhileEnabled(this),
                                                  [this] { ListenForSpells(); });
  }
  LobbyClient::LobbyStatusChanged.Subscribe(WhileEnabled(this), [this](PartyLobbyState state) {
    if (state == PartyLobbyState::Playing) ListenForSpells();
  });
  GameClient::LeftFromLobby.Subscribe(WhileEnabled(this), [this] { StopListening(); });
  Client::Game()->ConnectionStatusChanged.Subscribe(WhileEnabled(this),
                                                    [this](ConnectionStatus status) {
                                                      if (status == ConnectionStatus::Disconnected)
                                                        StopListening();
                                                    });
}

void MultiplayerSpellController::OnDisable() { StopListening(); }

void MultiplayerSpellController::ListenForSpells() {
  // A rejoin and a change to Playing can both lead here. Dropping the old subscription first keeps
  // it single, or one message would run the spell twice.
  StopListening();
  PartyLobbyClient::SpellUsed.Subscribe(this, &MultiplayerSpellController::OnSpellUsed);
}

void MultiplayerSpellController::StopListening() {
  PartyLobbyClient::SpellUsed.UnsubscribeAll(this);
}

void MultiplayerSpellController::OnSpellUsed(int64_t senderId, const Spell& spell,
                                             const std::vector<int64_t>& affectedIDs) {
  // A spell without targets also leaves AffectedPlayerIds as the previous one set it.
  if (affectedIDs.empty()) return;
  _log.Debug(fmt::format("User {} has sent {} Spell.", senderId, spell.Id));
  AffectedPlayerIds = affectedIDs;
  // Only the id of the received spell is used; the record itself comes from this client's config.
  ExecuteSpell(Client::GameConfig.Spells.Find(spell.Id), affectedIDs, senderId,
               std::ranges::count(_spellsThatEffectsEveryone, spell.Id) != 0);
}

}  // namespace zubo
