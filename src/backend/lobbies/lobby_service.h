// Brings players into lobbies, by matchmaking or by invitation. A player is in one at most.
#pragma once

#include <list>
#include <vector>

#include "backend/lobbies/lobby.h"
#include "backend/servers/game_server.h"
#include "models/lobby/matchmaking_messages.h"
#include "models/lobby/party_messages.h"
#include "models/messages/basic_messages.h"

namespace zubo::backend {

// Lobbies live in memory only: a restart of the backend ends them.
class LobbyService {
 public:
  LobbyService(engine::ServerLoop& loop, Realm& realm, GameServer& server);

 private:
  // A player who waits for a lobby.
  struct Candidate {
    UserId Player = 0;
    LeagueId League{};
    TimeSpan GetsOwnLobbyAt;
  };

  struct Invitation {
    UserId Inviter = 0;
    UserId Invited = 0;
  };

  Lobby* LobbyOf(UserId player);
  Lobby& NewLobby(Turn& turn, LeagueId league);
  // Out of the queue and out of any lobby, for good.
  void Withdraw(Turn& turn, UserId player);
  void LeaveQueue(UserId player);
  void OnLogout(Turn& turn, UserId player);
  void Update(Turn& turn);
  bool Place(Turn& turn, const Candidate& candidate);

  Outcome<ByteResponse> Register(Call call, const RegisterToMatchMakingRequest& request);
  BasicResponse Unregister(Call call, const RemoveFromMatchMakingRequest& request);
  Outcome<PartyLobbySummary> Join(Call call, const LongRequest& request);
  BasicResponse Leave(Call call, const LobbyRequest& request);
  LongResponse ClearLobbyId(Call call, const IntRequest& request);
  void OnLobbyRequest(Call call, engine::MessageReader& reader);

  void ServeParties(GameServer& server);
  // The party that the player hosts, while it still takes invitations.
  Lobby* PartyOf(UserId host);
  Outcome<InviteToPartyResponse> Invite(Call call, const InviteToPartyRequest& request);
  Outcome<PartyLobbySummary> Respond(Call call, const RespondPartyInvitationRequest& request);
  Outcome<LongResponse> CancelInvitation(Call call, const LongRequest& request);
  void RegisterParty(Call call, const RegisterToMatchMakingAsPartyRequest& request);
  bool TakeInvitation(UserId inviter, UserId invited);
  void CancelInvitationsFrom(Turn& turn, UserId inviter);
  void DeclineInvitationsTo(Turn& turn, UserId invited);

  std::list<Lobby> _lobbies;
  std::int64_t _lastLobbyId = 0;
  std::vector<Candidate> _queue;
  // Each inviter hosts a party.
  std::vector<Invitation> _invitations;
};

}  // namespace zubo::backend
