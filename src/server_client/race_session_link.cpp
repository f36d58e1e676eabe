/*
 * Serves the race from the client's static state: questions are answered from the profile, the
 * clock, the game client and the lobby, and the race's actions are passed on to the party lobby.
 * The session keeps no data of its own, so a game client or lobby that comes or goes between two
 * calls is noticed at the next one. Without a lobby an action is dropped silently.
 */
#include "server_client/race_session_link.h"

#include "race/race_context.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"

namespace zubo {
namespace {

class ClientSession final : public RaceSession {
 public:
  int64_t LocalUserId() const override { return Client::PlayerProfile.UserId; }
  int64_t SyncedTimestamp() const override { return Client::GetSyncedTimestamp(); }
  GameConfig& Config() override { return Client::GameConfig; }

  bool IsGameConnected() const override {
    const Handle<GameClient> client = Client::Game();
    return client && client->ConnectionStatus() == ConnectionStatus::Connected;
  }

  // Null without a game client, so a caller has to check the result before it subscribes.
  Event<ConnectionStatus>* GameConnectionChanged() override {
    const Handle<GameClient> client = Client::Game();
    return client ? &client->ConnectionStatusChanged : nullptr;
  }

  // Null in two cases: there is no lobby, or the lobby holds no summary. `IsInLobby` is true in
  // the second case, so it does not promise a summary here.
  const PartyLobbySummary* Lobby() const override {
    return Client::PartyLobby ? Client::PartyLobby->LobbySummary.get() : nullptr;
  }

  bool IsInLobby() const override { return Client::PartyLobby != nullptr; }

  void UseSpell(SpellId spell, int64_t userId) override {
    if (Client::PartyLobby) Client::PartyLobby->UseSpell(spell, userId);
  }

  void CollectSpellBox(uint8_t index, int64_t userId) override {
    if (Client::PartyLobby) Client::PartyLobby->CollectSpellBox(index, userId);
  }

  void Died(int64_t userId, DeathReason reason) override {
    if (Client::PartyLobby) Client::PartyLobby->Died(userId, reason);
  }

  void FinishMatch(int64_t userId) override {
    if (Client::PartyLobby) Client::PartyLobby->FinishMatch(userId);
  }

  Event<int64_t, const Spell&, const std::vector<int64_t>&>& SpellUsed() override {
    return PartyLobbyClient::SpellUsed;
  }

  Event<int64_t, uint8_t, const Spell&>& SpellCollected() override {
    return PartyLobbyClient::SpellCollected;
  }

  Event<uint8_t>& BoxIndexReceived() override { return PartyLobbyClient::BoxIndexReceived; }

  Event<const PlayerSnapshotMap&>& PlayerSnapshotsReceived() override {
    return PartyLobbyClient::PlayerSnapshotsReceived;
  }

  Event<PartyLobbyState>& LobbyStatusChanged() override { return LobbyClient::LobbyStatusChanged; }
};

}  // namespace

void InstallRaceSession() {
  // Built on the first call and kept until the program ends, so the reference handed to `Install`
  // stays valid. A second call installs the same object again.
  static ClientSession session;
  RaceSession::Install(session);
}

}  // namespace zubo
