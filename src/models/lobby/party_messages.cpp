/*
 * Fixes the field order of the party invitations and their answers.
 */
#include "models/lobby/party_messages.h"

#include "models/wire/field_forms.h"

namespace zubo {

// The league takes four bytes here, while InvitedToPartyEvent passes it without a cast, so the two
// lists must not be made alike on one side only.
void InviteToPartyRequest::Fields(Wire& wire) {
  wire(Packed(InvitedUserId), Packed(PartyLobbyId), As<std::int32_t>(LeagueId));
}

void InviteToPartyResponse::Fields(Wire& wire) {
  wire(InvitedUser, LobbyId, MapIndex, SpellBoxIndexes);
}

void InvitedToPartyEvent::Fields(Wire& wire) {
  wire(InviterPlayerProfile, GameServerId, PartyLobbyId, ConnectionInfo, LeagueId);
}

void RespondPartyInvitationRequest::Fields(Wire& wire) {
  wire(Packed(InviterUserId), Packed(PartyLobbyId), InvitedUserResponse);
}

void PartyInviteRespondedByInvitedUserEvent::Fields(Wire& wire) {
  wire(InvitedUser, InvitedUserResponse);
}

}  // namespace zubo
