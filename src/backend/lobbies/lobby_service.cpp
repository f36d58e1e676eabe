/*
 * Connects client operations, logins, logouts and the server tick to the lobbies. Register puts a
 * player in the queue, Update moves queued players into lobbies on later ticks, and Join completes
 * the move when the client comes. LobbyOf finds the sender's lobby for the handlers, which compare
 * its id where the request names one. Withdraw goes before each new entry, which keeps a player in
 * one lobby at most.
 */
#include "backend/lobbies/lobby_service.h"

#include <algorithm>

#include "backend/lobbies/race_accounts.h"
#include "backend/servers/server_clock.h"
#include "engine/core/clock.h"
#include "engine/net/server_loop.h"

namespace zubo::backend {
namespace {

// How long a player waits for somebody else's lobby.
constexpr TimeSpan TimeInQueue = std::chrono::milliseconds(1500);

// There is no other server to move to, but a client that asks may go.
BasicEvent LetGo(Call /*call*/, const BasicRequest& /*request*/) { return {}; }

}  // namespace

LobbyService::LobbyService(engine::ServerLoop& loop, Realm& realm, GameServer& server) {
  server.Serve(ClientGameOps::RegisterToMatchMaking, this, &LobbyService::Register);
  server.Serve(ClientGameOps::RemoveFromMatchMaking, this, &LobbyService::Unregister);
  server.Serve(ClientGameOps::JoinPartyLobby, this, &LobbyService::Join);
  server.Serve(ClientGameOps::LeaveLobby, this, &LobbyService::Leave);
  server.Serve(ClientGameOps::UserChangeLobbyId, this, &LobbyService::ClearLobbyId);
  server.Serve(ClientGameOps::ForceDisconnectForMatchmaking, LetGo);
  server.Serve(ClientGameOps::ForceDisconnectForParty, LetGo);
  // Served raw because the type of the body depends on the action in its head.
  server.ServeRaw(ClientGameOps::LobbyRequest,
                  std::bind_front(&LobbyService::OnLobbyRequest, this));
  ServeParties(server);

  server.OnLogin([this](Turn& turn, UserId player) {
    // Lobbies do not survive a restart but the account's LobbyId may, so an id without a lobby is
    // cleared.
    if (!LobbyOf(player)) turn.Get(player).Info.LobbyId = 0;
  });
  server.OnLogout(std::bind_front(&LobbyService::OnLogout, this));
  loop.OnTick([this, &realm] {
    // Pending invitations need no tick; they change only on requests, logouts and withdrawals.
    if (_lobbies.empty() && _queue.empty()) return;
    Turn::Run(realm, std::bind_front(&LobbyService::Update, this));
  });
}

// The pointer stays valid while lobbies are added, since they are in a list, and until Update
// removes the lobby. A member may be summoned but not yet here.
Lobby* LobbyService::LobbyOf(UserId player) {
  const auto lobby =
      std::ranges::find_if(_lobbies, [&](const Lobby& it) { return it.HasMember(player); });
  return lobby == _lobbies.end() ? nullptr : &*lobby;
}

Lobby& LobbyService::NewLobby(Turn& turn, LeagueId league) {
  // Ids start at 1, as 0 stands for no lobby in LobbyId and in party invitations.
  return _lobbies.emplace_back(turn, ++_lastLobbyId, league);
}

void LobbyService::Withdraw(Turn& turn, UserId player) {
  LeaveQueue(player);
  CancelInvitationsFrom(turn, player);
  if (Lobby* lobby = LobbyOf(player)) lobby->Leave(turn, player);
}

void LobbyService::LeaveQueue(UserId player) {
  std::erase_if(_queue, [&](const Candidate& it) { return it.Player == player; });
}

void LobbyService::OnLogout(Turn& turn, UserId player) {
  LeaveQueue(player);
  CancelInvitationsFrom(turn, player);
  DeclineInvitationsTo(turn, player);
  // Not Leave: a racer who lost the connection may still come back, and the lobby decides how long
  // to wait.
  if (Lobby* lobby = LobbyOf(player)) lobby->OnConnectionLost(turn, player);
}

void LobbyService::Update(Turn& turn) {
  // Walks a copy, because LeaveQueue erases from _queue.
  for (const Candidate& candidate : std::vector(_queue)) {
    if (Place(turn, candidate)) LeaveQueue(candidate.Player);
  }
  for (Lobby& lobby : _lobbies) lobby.Update(turn);
  // The only place where lobbies are destroyed, after the loop so that its iterator stays valid.
  _lobbies.remove_if(std::mem_fn(&Lobby::IsDeserted));
}

// An open lobby of the league is taken at once; only a lobby of one's own has to wait. If two
// register at 10.0 and 10.5 s, the first gets a lobby at 11.5 s and the second can follow in the
// same tick, after 1 s.
bool LobbyService::Place(Turn& turn, const Candidate& candidate) {
  const auto open = std::ranges::find_if(_lobbies, [&](const Lobby& it) {
    return it.State() == PartyLobbyState::Matchmaking && it.League() == candidate.League &&
           it.FreePlaces() > 0;
  });
  if (open != _lobbies.end()) {
    open->Summon(turn, candidate.Player);
    return true;
  }
  if (ServerClock::Uptime() < candidate.GetsOwnLobbyAt) return false;
  Lobby& lobby = NewLobby(turn, candidate.League);
  lobby.StartMatchmaking(turn);
  lobby.Summon(turn, candidate.Player);
  return true;
}

// The profile and the ids in these requests are not trusted: the sender is who counts.
Outcome<ByteResponse> LobbyService::Register(Call call,
                                             const RegisterToMatchMakingRequest& request) {
  const OpResult entry = CheckEntry(call.Turn, call.Player(), request.LeagueId);
  if (entry != OpResult::Success) return {entry};
  // After the check, so that a refused request costs no present place, and before the push, which
  // it would otherwise undo.
  Withdraw(call.Turn, call.Sender);
  _queue.push_back({call.Sender, request.LeagueId, ServerClock::Uptime() + TimeInQueue});
  // Counts the player as alone in the lobby. With a PartyLobbySize of 4 and nobody else online:
  // 1.5 + 2 + 2.4 = 5.9 s, sent as 5.
  const TimeSpan wait = TimeInQueue + Lobby::ExpectedWait(call.Turn, 1);
  return {OpResult::Success, ByteResponse{static_cast<std::uint8_t>(wait.TotalSeconds())}};
}

BasicResponse LobbyService::Unregister(Call call, const RemoveFromMatchMakingRequest& /*request*/) {
  LeaveQueue(call.Sender);
  Lobby* lobby = LobbyOf(call.Sender);
  // Undoes a summons that the client has not followed yet. A player already here stays and has to
  // use Leave.
  if (lobby && lobby->State() == PartyLobbyState::Matchmaking && !lobby->IsHere(call.Sender)) {
    lobby->Leave(call.Turn, call.Sender);
  }
  return {};
}

Outcome<PartyLobbySummary> LobbyService::Join(Call call, const LongRequest& request) {
  Lobby* lobby = LobbyOf(call.Sender);
  if (!lobby || lobby->Id() != request.Value) return {OpResult::NoLobbyFound};
  lobby->Join(call.Turn, call.Sender);
  return {OpResult::Success, lobby->Summary()};
}

// Leaving a lobby that is gone succeeds too, so that the client can go on.
BasicResponse LobbyService::Leave(Call call, const LobbyRequest& request) {
  const Lobby* lobby = LobbyOf(call.Sender);
  // A late request for an earlier lobby must not take the player out of the present one.
  if (lobby && lobby->Id() == request.LobbyId) Withdraw(call.Turn, call.Sender);
  return {};
}

LongResponse LobbyService::ClearLobbyId(Call call, const IntRequest& /*request*/) {
  Withdraw(call.Turn, call.Sender);
  return {0};
}

void LobbyService::OnLobbyRequest(Call call, engine::MessageReader& reader) {
  const auto head = Decode<PartyLobbyRequest>(reader);
  Lobby* lobby = LobbyOf(call.Sender);
  if (!head || !lobby || lobby->Id() != head->LobbyId || !lobby->IsHere(call.Sender)) return;
  // The handlers decode the whole message again, head included.
  reader.Rewind();
  lobby->OnRequest(call.Turn, call.Sender, head->LobbyAction, reader);
}

}  // namespace zubo::backend
