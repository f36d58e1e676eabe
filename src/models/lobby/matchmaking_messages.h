// The messages that find a race for a player or a party.
#pragma once

#include "models/account/player_profile.h"
#include "models/enums/league_enums.h"
#include "models/enums/op_result.h"
#include "models/messages/connection_info.h"

namespace zubo {

// The request for a player alone, and the first part of the party's request.
struct RegisterToMatchMakingRequest {
  zubo::LeagueId LeagueId{};
  PlayerProfile User;

  void Fields(Wire& wire);
};

// The inherited User is the sender, which is why the member list leaves that player out.
struct RegisterToMatchMakingAsPartyRequest : RegisterToMatchMakingRequest {
  std::int64_t PartyLobbyId = 0;
  // Without the sender.
  std::vector<PlayerProfile> PartyMembers;

  void Fields(Wire& wire);
};

struct RemoveFromMatchMakingRequest {
  zubo::LeagueId LeagueId{};
  std::int64_t UserId = 0;
  std::int64_t PartyLobbyId = 0;

  void Fields(Wire& wire);
};

// Says which lobby was found and, through the server id and connection info, where to reach it.
struct PartyLobbyFoundEvent {
  std::int32_t GameServerId = 0;
  ConnectionInfo GameServerConnectionInfo;
  std::int64_t PartyLobbyId = 0;
  std::int64_t UserId = 0;
  zubo::LeagueId LeagueId{};
  bool IsPartyCreatedForCandidate = false;

  void Fields(Wire& wire);
};

// Repeats the event's lobby, user, league and candidate flag beside the result, but not the
// server's details.
struct PartyLobbyFoundResponse {
  std::int64_t PartyLobbyId = 0;
  std::int64_t UserId = 0;
  zubo::LeagueId LeagueId{};
  OpResult Result{};
  bool IsPartyCreatedForCandidate = false;

  void Fields(Wire& wire);
};

// Names the server and the lobby but no user or league, so a receiver can match it by lobby id
// alone.
struct MatchmakingTimeoutEvent {
  std::int32_t GameServerId = 0;
  ConnectionInfo GameServerConnectionInfo;
  std::int64_t PartyLobbyId = 0;

  void Fields(Wire& wire);
};

}  // namespace zubo
