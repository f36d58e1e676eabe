/*
 * Lets a player gather friends in a lobby before matchmaking. Invite opens the party when the host
 * has none and records each invitation in _invitations; an answer, a cancellation, a logout or the
 * start of matchmaking takes it out again. TakeInvitation is the one way out of that list, so an
 * invitation can be used once. RegisterParty ends the inviting and hands the lobby to the same
 * matchmaking that queued players go through.
 */
#include <algorithm>

#include "backend/lobbies/lobby_service.h"
#include "backend/lobbies/race_accounts.h"
#include "backend/operations/friends.h"
#include "backend/operations/tasks.h"

namespace zubo::backend {
namespace {

// Clients look a withdrawn invitation up by its inviter.
void TellOfCancellation(Turn& turn, UserId inviter, UserId invited) {
  turn.Send(invited, ClientGameOps::PartyInviteCancelled,
            IntResponse{static_cast<std::int32_t>(inviter)});
}

void TellOfAnswer(Turn& turn, UserId inviter, UserId invited, bool isAccepted) {
  turn.Send(inviter, ClientGameOps::PartyInviteRespondedByInvitedUser,
            PartyInviteRespondedByInvitedUserEvent{turn.ProfileOf(invited).value(), isAccepted});
  // The inviter's client counts a refusal that it hears of.
  Account* account = turn.Find(inviter);
  // Acceptances are not counted here; CountRaceWithFriends counts them when friends do start a
  // race together.
  if (isAccepted || !account || !turn.IsOnline(inviter)) return;
  JoinPvPWithFriendsTaskEvent refused;
  refused.IsInviter = true;
  refused.OtherUser = invited;
  CountTask(turn, *account, TaskType::JoinPvPWithFriends, refused);
}

}  // namespace

void LobbyService::ServeParties(GameServer& server) {
  server.Serve(ClientGameOps::PartyInvite, this, &LobbyService::Invite);
  server.Serve(ClientGameOps::RespondPartyInvite, this, &LobbyService::Respond);
  server.Serve(ClientGameOps::CancelPartyInvite, this, &LobbyService::CancelInvitation);
  server.Serve(ClientGameOps::RegisterToMatchMakingAsParty, this, &LobbyService::RegisterParty);
}

// Null also once matchmaking has begun, which closes the party to further answers. Invite takes
// null as leave to open a new party, the other callers as a reason to refuse.
Lobby* LobbyService::PartyOf(UserId host) {
  Lobby* lobby = LobbyOf(host);
  const bool isParty = lobby && lobby->State() == PartyLobbyState::InvitingParty;
  return isParty && lobby->IsHost(host) ? lobby : nullptr;
}

Outcome<InviteToPartyResponse> LobbyService::Invite(Call call,
                                                    const InviteToPartyRequest& request) {
  Turn& turn = call.Turn;
  const UserId invited = request.InvitedUserId;
  if (!AreFriends(call.Player(), invited)) return {OpResult::NoFriendFound};
  if (!turn.IsOnline(invited)) return {OpResult::TargetUserIsOffline};
  const Lobby* theirs = LobbyOf(invited);
  // A friend in a lobby not yet under way may be invited, since Respond takes them out of it on
  // acceptance.
  if (theirs && theirs->IsUnderWay()) return {OpResult::AlreadyStartedMatch};

  // A second invitation may leave the client before it has heard of the party from the first.
  Lobby* party = PartyOf(call.Sender);
  if (!party) {
    // An id other than 0 names a party that the sender no longer hosts, so no new one is opened in
    // its place.
    if (request.PartyLobbyId != 0) return {OpResult::NoLobbyFound};
    const OpResult entry = CheckEntry(turn, call.Player(), request.LeagueId);
    if (entry != OpResult::Success) return {entry};
    // The old lobby must go first, or LobbyOf could still find it for this player.
    Withdraw(turn, call.Sender);
    party = &NewLobby(turn, request.LeagueId);
    party->Join(turn, call.Sender);
  }
  // Inviting the same friend again replaces the earlier invitation, so it is not counted twice
  // below.
  TakeInvitation(call.Sender, invited);
  const auto pending = std::ranges::count(_invitations, call.Sender, &Invitation::Inviter);
  // Keeps a place for each pending invitation. With 3 places free, the third passes as 2 are
  // pending, and a fourth fails as 3 >= 3.
  if (theirs == party || pending >= party->FreePlaces()) return {OpResult::Fail};

  _invitations.push_back({call.Sender, invited});
  turn.Send(invited, ClientGameOps::InvitedToParty,
            InvitedToPartyEvent{.InviterPlayerProfile = call.Player().Profile,
                                .PartyLobbyId = party->Id(),
                                .ConnectionInfo = turn.Realm().GameAddress(),
                                .LeagueId = party->League()});
  const PartyLobbySummary summary = party->Summary();
  return {OpResult::Success, InviteToPartyResponse{turn.ProfileOf(invited).value(), summary.LobbyId,
                                                   summary.MapIndex, summary.BoxIndexes}};
}

Outcome<PartyLobbySummary> LobbyService::Respond(Call call,
                                                 const RespondPartyInvitationRequest& request) {
  const UserId inviter = request.InviterUserId;
  Lobby* party = PartyOf(inviter);
  // TakeInvitation comes last, so a wrong party id leaves the invitation standing.
  if (!party || party->Id() != request.PartyLobbyId || !TakeInvitation(inviter, call.Sender)) {
    return {OpResult::NoLobbyFound};
  }
  // Only acceptance needs the entry check; a refusal succeeds even for a player who could not
  // enter.
  const OpResult result = request.InvitedUserResponse
                              ? CheckEntry(call.Turn, call.Player(), party->League())
                              : OpResult::Success;
  const bool joins = request.InvitedUserResponse && result == OpResult::Success;
  // An acceptance that fails the check reaches the inviter as a refusal, while the invited player
  // gets the reason.
  TellOfAnswer(call.Turn, inviter, call.Sender, joins);
  if (!joins) return {result};
  // Leaves queue and former lobby before joining, and cancels the invitations to any party of the
  // player's own.
  Withdraw(call.Turn, call.Sender);
  party->Join(call.Turn, call.Sender);
  return {OpResult::Success, party->Summary()};
}

Outcome<LongResponse> LobbyService::CancelInvitation(Call call, const LongRequest& request) {
  // Fails if the invitation was already answered or withdrawn, and then the friend hears nothing.
  if (!TakeInvitation(call.Sender, request.Value)) return {OpResult::Fail};
  TellOfCancellation(call.Turn, call.Sender, request.Value);
  return {OpResult::Success, request};
}

void LobbyService::RegisterParty(Call call, const RegisterToMatchMakingAsPartyRequest& request) {
  Lobby* party = PartyOf(call.Sender);
  if (!party || party->Id() != request.PartyLobbyId) return;
  // Goes before the start, after which PartyOf no longer finds the party and a late answer would
  // get NoLobbyFound. Places left free are open to queued players and bots.
  CancelInvitationsFrom(call.Turn, call.Sender);
  party->StartMatchmaking(call.Turn);
}

// Tells whether there was such an invitation, which callers use as proof that it was still
// pending.
bool LobbyService::TakeInvitation(UserId inviter, UserId invited) {
  return std::erase_if(_invitations, [&](const Invitation& it) {
           return it.Inviter == inviter && it.Invited == invited;
         }) != 0;
}

void LobbyService::CancelInvitationsFrom(Turn& turn, UserId inviter) {
  // Walks a copy, because TakeInvitation erases from _invitations.
  for (const Invitation& it : std::vector(_invitations)) {
    if (it.Inviter != inviter) continue;
    TakeInvitation(inviter, it.Invited);
    TellOfCancellation(turn, inviter, it.Invited);
  }
}

// Used on logout. Inviters see an ordinary refusal, counted for their tasks if they are online,
// and the place kept for the player is free for another invitation.
void LobbyService::DeclineInvitationsTo(Turn& turn, UserId invited) {
  for (const Invitation& it : std::vector(_invitations)) {
    if (it.Invited != invited) continue;
    TakeInvitation(it.Inviter, invited);
    TellOfAnswer(turn, it.Inviter, invited, false);
  }
}

}  // namespace zubo::backend
