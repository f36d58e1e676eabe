/*
 * Receives the messages of one lobby and applies them to its shared summary, then raises static
 * events for the rest of the game. Construction registers three handlers on the game client's
 * transport, and a successful authentication registers them again. Lobby events pass through a
 * virtual dispatch on their action byte, so a derived client can take its own actions first.
 * `receiver` records which lobby client registered last, and the destructor uses it to decide
 * whether to hand the messages on.
 */
#include "server_client/lobby/lobby_client.h"

#include "models/lobby/lobby_events.h"
#include "models/lobby/lobby_requests.h"
#include "models/messages/message_types.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "server_client/reply.h"

namespace zubo {
namespace {

// The lobby client whose handlers the transport has.
Handle<LobbyClient> receiver;
const StaticReset reset(receiver);

// Null if there is no game client, or if that client has no transport at the moment. Callers must
// check.
SafeNetworkClient* Transport() {
  return Client::Game() ? Client::Game()->NetworkClient() : nullptr;
}

}  // namespace

LobbyClient::LobbyClient(std::shared_ptr<PartyLobbySummary> summary)
    : LobbySummary(std::move(summary)) {
  GameClient::Authenticated.Subscribe(this, &LobbyClient::OnAuthenticated);
  RegisterHandlers();
}

// Hands the messages on only if this client still receives them. After `Dispose`, or once a newer
// client has registered, `receiver` is no longer this client and nothing happens. The `heir !=
// this` test keeps a dying client from registering itself.
LobbyClient::~LobbyClient() {
  LobbyClient* heir = Client::PartyLobby.get();
  if (receiver == this && heir && heir != this) heir->RegisterHandlers();
}

void LobbyClient::Dispose() {
  _log.Info("Dispose Called!!!");
  // Without this, the next successful authentication would register the disposed client again.
  GameClient::Authenticated.Unsubscribe(this, &LobbyClient::OnAuthenticated);
  UnregisterHandlers();
}

void LobbyClient::RegisterHandlers() {
  // Set before the transport check, so a client made while offline still counts as the receiver.
  // Its handlers then follow in `OnAuthenticated`.
  receiver = this;
  SafeNetworkClient* transport = Transport();
  if (!transport) return;
  const auto handle = [&](int16_t type, void (LobbyClient::*handler)(NetworkMessage&)) {
    // `shared_from_this` is called when a message arrives, not here: during the constructor no
    // `shared_ptr` owns the object yet, and the call would throw. The client must therefore be
    // owned by a `shared_ptr`.
    transport->RegisterHandler(type, Bind(this, [this, handler](NetworkMessage& message) {
                                 // A subscriber may let go of this client in the middle of the
                                 // call.
                                 const auto self = shared_from_this();
                                 (this->*handler)(message);
                               }));
  };
  handle(ClientGameOps::LobbyEvent, &LobbyClient::OnLobbyMessage);
  handle(ClientGameOps::LobbyRequest, &LobbyClient::OnLobbyResponseReceived);
  handle(ClientGameOps::LeaveLobby, &LobbyClient::OnLobbyLeft);
}

// Removes the handlers by type, whichever lobby client registered them.
void LobbyClient::UnregisterHandlers() {
  _log.Info("Unregister Handlers Called!!!");
  receiver = nullptr;
  if (SafeNetworkClient* transport = Transport()) {
    transport->UnregisterHandler(ClientGameOps::LobbyEvent);
    transport->UnregisterHandler(ClientGameOps::LobbyRequest);
    transport->UnregisterHandler(ClientGameOps::LeaveLobby);
  }
}

// Each connection has a new transport, which knows nothing of this client.
void LobbyClient::OnAuthenticated(bool success) {
  if (!success) return;
  // Unregistering clears `receiver`, so it has to come first; the other way round, the client
  // would end up with no handlers.
  UnregisterHandlers();
  RegisterHandlers();
}

// Only asks. The summary stays as it is, and the answer arrives in `OnLobbyLeft`. Needs a game
// client.
void LobbyClient::LeaveLobby() {
  _log.Info("Leave Lobby");
  Client::Game()->Send(ClientGameOps::LeaveLobby,
                       LobbyRequest{LobbyAction::RemovePlayerFromLobby, LobbySummary->LobbyId});
}

void LobbyClient::OnLobbyLeft(NetworkMessage& message) {
  const OpResult result = ReadUnwrappedResult(message);
  if (result == OpResult::Success) {
    _log.Info("Left from lobby successfully");
  } else {
    _log.Error(fmt::format("OnLeftLobby: {}", result));
  }
  // Raised after a failure too, so subscribers must look at the result.
  LeftFromLobby.Raise(result);
}

void LobbyClient::OnLobbyMessage(NetworkMessage& message) {
  const auto action = static_cast<LobbyAction>(message.Reader.Read<uint8_t>());
  // The action byte was only peeked at. Without the rewind, the handlers would decode the body
  // from its second byte.
  message.Reader.Rewind();
  OnLobbyEventReceived(action, message);
}

void LobbyClient::OnLobbyEventReceived(LobbyAction action, NetworkMessage& message) {
  switch (action) {
    case LobbyAction::AddPlayerToLobby: return OnPlayerJoined(message);
    case LobbyAction::AddBotToLobby: return OnBotJoined(message);
    case LobbyAction::RemovePlayerFromLobby: return OnPlayerRemoved(message);
    case LobbyAction::ChangeLobbyStatus: return OnStatusChanged(message);
    // Unknown actions are dropped without a log entry.
    default: return;
  }
}

void LobbyClient::OnPlayerJoined(NetworkMessage& message) {
  const auto event = ReadMessage<PlayerJoinedLobbyEvent>(message);
  if (event && Admit(event->LobbyPeerSummary, LobbySummary->LobbyPeers,
                     "Tried to add bots to a full party!!!")) {
    PlayerJoined.Raise(event->LobbyPeerSummary);
  }
}

void LobbyClient::OnBotJoined(NetworkMessage& message) {
  const auto event = ReadMessage<BotJoinedLobbyEvent>(message);
  if (event && Admit(event->LobbyPeerSummary, LobbySummary->LobbyBots,
                     "Tried to add bots to a FULL party!!!")) {
    BotPlayerJoined.Raise(event->LobbyPeerSummary);
  }
}

// Adds a member unless it is already in the given list or the lobby is full; true means that it
// was added and the join event may be raised. Peers and bots share one limit: if `PartyLobbySize`
// were 4, three peers and one bot would make 4, and a fifth member would be refused.
bool LobbyClient::Admit(const LobbyPeerSummary& member, std::vector<LobbyPeerSummary>& members,
                        std::string_view errorWhenFull) {
  // Comes before the size check, so a repeated join in a full lobby is ignored without an error.
  if (std::ranges::count(members, member) != 0) return false;
  const size_t size = LobbySummary->LobbyPeers.size() + LobbySummary->LobbyBots.size();
  if (size >= Client::GameConfig.PartyLobbySize) {
    _log.Error(errorWhenFull);
    return false;
  }
  members.push_back(member);
  return true;
}

void LobbyClient::OnPlayerRemoved(NetworkMessage& message) {
  const auto event = ReadMessage<LobbyEvent>(message);
  if (!event) return;
  // After the finish the peer list stays as it was, and `PlayerLeft` is not raised.
  if (LobbySummary->PartyLobbyState == PartyLobbyState::Finished) {
    _log.Info("Party lobby state is ALREADY finished. No need to remove player.");
    return;
  }
  auto& peers = LobbySummary->LobbyPeers;
  const auto leaver = std::ranges::find(
      peers, event->UserId, [](const LobbyPeerSummary& peer) { return peer.PlayerProfile.UserId; });
  if (leaver == peers.end()) {
    _log.Error("User does NOT exist in lobby peers", "RemovePlayerFromLobby");
    return;
  }
  // The first peer is the host. This must be worked out before the erase, which invalidates
  // `leaver`. With peers 7 and 9, removing 7 gives true, and 9 moves to the front as the new host.
  const bool wasHost = leaver == peers.begin();
  peers.erase(leaver);
  PlayerLeft.Raise(event->UserId, wasHost);
}

void LobbyClient::OnStatusChanged(NetworkMessage& message) {
  const auto event = ReadMessage<PartyLobbyStateChangedEvent>(message);
  if (!event) return;
  // Stored before the event, so subscribers already find the new state in the summary.
  // `OnPlayerRemoved` depends on it as well.
  LobbySummary->PartyLobbyState = event->LobbyState;
  LobbyStatusChanged.Raise(event->LobbyState);
}

}  // namespace zubo
