/*
 * Ties a running race to the connection and the party's lobby. While the link is up, lobby events
 * report who joins, leaves, dies or finishes. When it drops, OnConnectionStatusChanged swaps those
 * subscriptions for a wait on the next login, and OnAuthenticated then tries to rejoin the party.
 * OnLocalPlayerRejoinedToMatch closes the circle: it registers the events again and works through
 * what was missed, or starts the match if none is set up here.
 */
#include "progression/party_lobby_controller.h"
#include "progression/ui_controller.h"
#include "race/character/character_controller.h"
#include "race/online/multiplayer_controller.h"
#include "race/scenery/player_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "ui_framework/navigation/loading_overlay.h"

namespace zubo {
namespace {

// Relies on the order of the PartyLobbyState enumerators: ReadyForChoosingSpells and whatever
// ranks above it count as begun. Without a lobby the answer is false.
bool HasMatchBegun() {
  return Client::PartyLobby && Client::PartyLobby->LobbySummary->PartyLobbyState >=
                                   PartyLobbyState::ReadyForChoosingSpells;
}

}  // namespace

void MultiplayerController::RegisterIngameEvents() {
  UnregisterIngameEvents();
  GameClient& client = *Client::Game();
  if (client.ConnectionStatus() == ConnectionStatus::Disconnected) {
    // The link is already down, so no change of status would come to report it. Calling the
    // handler directly sets up the wait for a login.
    return OnConnectionStatusChanged(ConnectionStatus::Disconnected);
  }

  const auto listen = [this]<class... Args>(Event<Args...>& event, auto handler) {
    event.Subscribe(&_inGame, std::bind_front(handler, this));
  };
  using Self = MultiplayerController;
  listen(client.ConnectionStatusChanged, &Self::OnConnectionStatusChanged);
  listen(GameClient::JoinedToParty, &Self::OnJoinedToParty);
  listen(ZuBo::GameFocusChanged, &Self::OnGameFocusChanged);
  if (!Client::PartyLobby) return;
  listen(LobbyClient::PlayerLeft, &Self::OnPlayerLeft);
  listen(LobbyClient::PlayerJoined, &Self::OnPlayerJoined);
  listen(PartyLobbyClient::PlayerDied, &Self::OnPlayerDied);
  listen(PartyLobbyClient::MatchResultReceived, &Self::OnMatchResultReceived);
  listen(PartyLobbyClient::PlayerFinishedMatch, &Self::OnPlayerFinishedMatch);
  listen(PartyLobbyClient::PlayerSnapshotsReceived, &Self::OnPlayerSnapshotsReceived);
}

// What happened while the episode was loading, or the link was down, has left no events.
void MultiplayerController::CatchUpWithLobby() {
  if (!Client::PartyLobby) return;
  // Loops over a copy, so a listener that alters the lobby's list while a finish is handled cannot
  // upset the loop. Finishes handled before the break are filtered out by IsStillPlaying.
  for (const int64_t userId : std::vector(Lobby().FinishedPlayers)) {
    if (IsStillPlaying(userId)) OnPlayerFinishedMatch(userId);
  }
  // OnPlayerJoined ignores ids that are already in Players, so passing the whole list admits just
  // the missing peers.
  for (const LobbyPeerSummary& peer : Lobby().LobbyPeers) OnPlayerJoined(peer);
  TakeOverIfHost();
}

void MultiplayerController::OnPlayerJoined(const LobbyPeerSummary& peer) {
  const PlayerProfile& profile = peer.PlayerProfile;
  if (!HasMatchBegun() || Players.Contains(profile.UserId)) return;
  const Slot slot = FreeOpponentSlot();
  if (!slot) return _log.Error(fmt::format("No slot is left for player: {}", profile.UserId));
  AdmitToRunningRace(*slot, profile);
  AnnounceNewControllers();
}

void MultiplayerController::OnPlayerLeft(int64_t userId, bool hostLeft) {
  if (!HasMatchBegun() || !Players.Contains(userId)) return;
  // A racer who has finished is not bubbled. This handler leaves the entry in Players.
  if (IsStillPlaying(userId)) Players.At(userId)->CharacterController->BubbleUp();
  if (hostLeft) TakeOverIfHost();
}

// The game client reconnects by itself.
void MultiplayerController::OnConnectionStatusChanged(ConnectionStatus status) {
  if (status != ConnectionStatus::Disconnected) return;
  UnregisterIngameEvents();
  GameClient::Authenticated.Subscribe(&_inGame,
                                      [this](bool isSuccess) { OnAuthenticated(isSuccess); });
}

void MultiplayerController::OnAuthenticated(bool isSuccess) {
  _isAuthenticated = isSuccess;
  // A failed login keeps the subscription, so the next attempt is still heard.
  if (!isSuccess) return;
  UnregisterIngameEvents();
  ZuBo::Instance()->PartyLobbyController->TryToRejoinPartyWithLobbyId();
}

void MultiplayerController::OnJoinedToParty(const std::shared_ptr<PartyLobbySummary>& summary) {
  if (!summary) ZuBo::Instance()->PartyLobbyController->HandleMatchFinishedCondition();
}

void MultiplayerController::OnLocalPlayerRejoinedToMatch() {
  if (IsInitialized) {
    // ShouldSendSnapshots clears this flag when it sees the link down, and sends nothing until it
    // is set again.
    _isAuthenticated = true;
    RegisterIngameEvents();
    CatchUpWithLobby();
    return ArrangeBotsUponRejoin();
  }
  SetRacingMode(true, DebugLevels::Info, "OnLocalPlayerRejoinedToMatch");
  UiController->LightweightLoadingOverlayManager->Open();
  StartMatch();
  if (Lobby().PartyLobbyState == PartyLobbyState::Playing) ArrangeBotsUponRejoin();
}

void MultiplayerController::OnGameFocusChanged(bool /*hasFocus*/, float duration) {
  if (IsRaceUnfinished()) ScatterBots(_botAvoidLayerMask, duration);
}

}  // namespace zubo
