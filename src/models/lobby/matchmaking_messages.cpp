/*
 * Fixes the field order of the matchmaking messages; a party's registration begins with the same
 * fields as a single player's.
 */
#include "models/lobby/matchmaking_messages.h"

#include "models/wire/field_forms.h"

namespace zubo {

void RegisterToMatchMakingRequest::Fields(Wire& wire) { wire(LeagueId, User); }

void RegisterToMatchMakingAsPartyRequest::Fields(Wire& wire) {
  RegisterToMatchMakingRequest::Fields(wire);
  wire(PartyLobbyId, PartyMembers);
}

// The league is widened to four bytes and the ids are packed here, unlike in the registrations, so
// the two forms can't be swapped.
void RemoveFromMatchMakingRequest::Fields(Wire& wire) {
  wire(As<std::int32_t>(LeagueId), Packed(UserId), Packed(PartyLobbyId));
}

void PartyLobbyFoundEvent::Fields(Wire& wire) {
  wire(GameServerId, GameServerConnectionInfo, PartyLobbyId, UserId, LeagueId,
       IsPartyCreatedForCandidate);
}

void PartyLobbyFoundResponse::Fields(Wire& wire) {
  wire(PartyLobbyId, UserId, LeagueId, Result, IsPartyCreatedForCandidate);
}

void MatchmakingTimeoutEvent::Fields(Wire& wire) {
  wire(GameServerId, GameServerConnectionInfo, PartyLobbyId);
}

}  // namespace zubo
