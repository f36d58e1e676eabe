// The game client's operations that lead into an online race: parties and matchmaking.
#include "models/messages/message_types.h"
#include "server_client/client.h"
#include "server_client/game_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "server_client/reply.h"

namespace zubo {
namespace {

// Gives 0 when the player has no party, so InviteToParty and RegisterToMatchMakingAsParty can send
// the result without checking first. With a party it reads the id from the lobby's own summary,
// which must not be null.
int64_t CurrentLobbyId() {
  return Client::PartyLobby ? Client::PartyLobby->LobbySummary->LobbyId : 0;
}

// Copies the summary into a new shared object, so the lobby client does not depend on how long the
// caller's summary lives.
std::shared_ptr<PartyLobbyClient> MakeLobbyClient(const PartyLobbySummary& summary) {
  return std::make_shared<PartyLobbyClient>(std::make_shared<PartyLobbySummary>(summary));
}

}  // namespace

// Replaces the current party without raising JoinedToParty. The summary must not belong to the
// party being replaced, because DestroyParty can release that one before it is read here.
void GameClient::StartParty(const PartyLobbySummary& summary) {
  // Goes first because it also removes the LeftFromLobby subscription; otherwise a second party
  // would leave OnLeftFromLobby subscribed twice.
  DestroyParty();
  Client::PartyLobby = MakeLobbyClient(summary);
  LobbyClient::LeftFromLobby.Subscribe(this, &GameClient::OnLeftFromLobby);
  AccountInfo().LobbyId = summary.LobbyId;
}

void GameClient::InitiatePartyLobby(const PartyLobbySummary& summary) {
  // The summary may be the one of the party that this replaces.
  StartParty(PartyLobbySummary(summary));
  // Raised once the new lobby is in place, so subscribers can already use Client::PartyLobby.
  JoinedToParty.Raise(Client::PartyLobby->LobbySummary);
}

void GameClient::DestroyParty() {
  LobbyClient::LeftFromLobby.Unsubscribe(this, &GameClient::OnLeftFromLobby);
  // The exchange clears Client::PartyLobby before Dispose runs, so code reached from Dispose finds
  // no party. The local pointer keeps the lobby alive until Dispose returns, and calling this
  // without a party does nothing more than unsubscribe.
  if (const auto lobby = std::exchange(Client::PartyLobby, nullptr)) lobby->Dispose();
}

// Subscribed by StartParty. A failed leave keeps the party and its subscription, so leaving can be
// tried again.
void GameClient::OnLeftFromLobby(OpResult result) {
  if (result != OpResult::Success) {
    LeftFromLobby.Raise(result);
    _log.Error(fmt::format("Leave lobby failed with code: {}", result));
    return;
  }
  _log.Info("Leave lobby success!");
  // Done before the event is raised, so subscribers to LeftFromLobby no longer find a party. It
  // also removes this handler from LobbyClient::LeftFromLobby while the handler is still running.
  DestroyParty();
  LeftFromLobby.Raise(result);
}

// Drops the current connection and connects to the given server; onAuthenticated continues the
// work once the login there is answered.
void GameClient::SwitchServer(const ConnectionInfo& server,
                              void (GameClient::*onAuthenticated)(bool)) {
  DisconnectFromServer(true);
  // The handlers passed in stay subscribed after a failed login. Removing the handler first keeps
  // a repeated switch from running it twice.
  Authenticated.Unsubscribe(this, onAuthenticated);
  // Subscribed before connecting, so the result of the login cannot be missed.
  Authenticated.Subscribe(this, onAuthenticated);
  ConnectToServer(server);
}

void GameClient::InviteToParty(int64_t userId, LeagueId leagueId) {
  _log.Debug(fmt::format("Invite To Party: {}", userId));
  Send(ClientGameOps::PartyInvite, InviteToPartyRequest{userId, CurrentLobbyId(), leagueId});
}

// The inviter's party comes into being here, with the first invitation that succeeds, and not when
// the invitation is requested.
void GameClient::OnPartyInviteSent(NetworkMessage& message) {
  const auto [result, invitation] = ReadReply<InviteToPartyResponse>(message);
  if (result != OpResult::Success) {
    Log::Error("Party Invite Error!");
    return;
  }
  // Later invitations keep the existing lobby. The new one starts with the player as its single
  // peer and takes its boxes and map from the reply.
  if (!Client::PartyLobby) {
    PartyLobbySummary summary;
    summary.LobbyId = invitation->LobbyId;
    summary.LobbyPeers = {{PlayerProfile()}};
    summary.PartyLobbyState = PartyLobbyState::InvitingParty;
    summary.BoxIndexes = invitation->SpellBoxIndexes;
    summary.MapIndex = invitation->MapIndex;
    StartParty(summary);
  }
  PartyInviteSent.Raise(result, invitation->InvitedUser);
}

void GameClient::OnInvitedToParty(NetworkMessage& message) {
  const auto event = ReadMessage<InvitedToPartyEvent>(message);
  if (!event) return;
  _log.Debug(fmt::format("Invited to party by {}", event->InviterPlayerProfile.UserName));
  InvitedToParty.Raise(*event);
}

// Answers at once when the player declines or already shares the inviter's server. Accepting an
// invitation from another server takes a detour: ask to be disconnected, switch in
// OnForceDisconnectForParty, then send the stored answer after login.
void GameClient::RespondPartyInvite(int64_t inviterUserId, int64_t partyLobbyId,
                                    const ConnectionInfo& inviterConnectionInfo, bool accept) {
  _log.Debug(fmt::format("Respond Friend Invite: {}", inviterUserId));
  const RespondPartyInvitationRequest answer{inviterUserId, partyLobbyId, accept};
  if (!accept || inviterConnectionInfo.Equals(Client::GameServerInfo)) {
    Send(ClientGameOps::RespondPartyInvite, answer);
    return;
  }
  // The answer and the address must be stored before the request goes out, since the handlers that
  // finish the switch read them from these fields.
  _lastRespondPartyInvitationRequest = answer;
  _partyInviterConnectionInfo = inviterConnectionInfo;
  _isUserWaitingForForceDisconnect = true;
  ServerSwitchForPartyInviteStarted.Raise();
  Send(ClientGameOps::ForceDisconnectForParty, BasicRequest{});
}

void GameClient::OnForceDisconnectForParty(NetworkMessage&) {
  SwitchServer(_partyInviterConnectionInfo, &GameClient::OnAuthenticatedAfterServerSwitchForParty);
}

void GameClient::OnAuthenticatedAfterServerSwitchForParty(bool success) {
  // A failed login leaves the handler subscribed and the stored answer in place, so a later
  // successful login still delivers it.
  if (!success) return;
  // Without this, each later login would send the same answer again.
  Authenticated.Unsubscribe(this, &GameClient::OnAuthenticatedAfterServerSwitchForParty);
  _isUserWaitingForForceDisconnect = false;
  ServerSwitchForPartyInviteEnded.Raise();
  Send(ClientGameOps::RespondPartyInvite, _lastRespondPartyInvitationRequest);
}

// There are three outcomes: a failure raises PartyInvitationRespond with false, a success without
// a summary means the invitation was declined and is just logged, and a success with a summary
// joins the party.
void GameClient::OnPartyInviteRespond(NetworkMessage& message) {
  const auto [result, summary] = ReadReplyWithOptionalBody<PartyLobbySummary>(message);
  if (result != OpResult::Success) {
    _log.Error("Invite error!");
    PartyInvitationRespond.Raise(result, false);
  } else if (!summary) {
    _log.Info("Party request DECLINED!");
  } else {
    _log.Info("Joined to party!");
    // Raises JoinedToParty, so subscribers hear of the new lobby before they hear that the
    // response succeeded.
    InitiatePartyLobby(*summary);
    PartyInvitationRespond.Raise(result, true);
  }
}

void GameClient::OnPartyInviteRespondedByInvitedUser(NetworkMessage& message) {
  if (const auto answer = ReadMessage<PartyInviteRespondedByInvitedUserEvent>(message)) {
    PartyInvitationRespondedByInvitedUser.Raise(answer->InvitedUser, answer->InvitedUserResponse);
  }
}

void GameClient::CancelPartyInvite(int64_t userId) {
  _log.Debug(fmt::format("Cancel Invite To Party: {}", userId));
  Send(ClientGameOps::CancelPartyInvite, LongRequest{userId});
}

void GameClient::OnPartyInviteCancelSent(NetworkMessage& message) {
  const auto [result, userId] = ReadReply<LongResponse>(message);
  if (result != OpResult::Success) {
    _log.Error("Party invite cancel ERROR!");
    // On failure there is no user id to report, so -1 takes its place.
    PartyInviteCancelSent.Raise(result, -1);
    return;
  }
  _log.Error("Party invite cancelled");
  PartyInviteCancelSent.Raise(result, userId->Value);
}

void GameClient::OnPartyInviteCancelled(NetworkMessage& message) {
  const auto id = ReadMessage<IntResponse>(message);
  if (!id) return;
  _log.Debug(fmt::format("Party Invite Cancelled. LobbyId: {}", id->Value));
  PartyInviteCancelled.Raise(id->Value);
}

void GameClient::RegisterToMatchMaking(LeagueId leagueId) {
  _log.Info(fmt::format("RegisterToMatchMaking. League: {}", leagueId));
  Send(ClientGameOps::RegisterToMatchMaking,
       RegisterToMatchMakingRequest{leagueId, PlayerProfile()});
}

// A failure is logged without raising an event; subscribers hear of successful registrations with
// the estimated time.
void GameClient::OnRegisteredToMatchMaking(NetworkMessage& message) {
  const auto [result, estimatedTime] = ReadReply<ByteResponse>(message);
  if (result != OpResult::Success) {
    _log.Error(fmt::format("OnRegisteredToMatchMaking ERROR!: {}", result));
    return;
  }
  RegisteredToMatchMaking.Raise(result, estimatedTime->Value);
}

void GameClient::RegisterToMatchMakingAsParty(LeagueId leagueId, const Profiles& partyMembers) {
  _log.Debug(fmt::format("RegisterToMatchMaking as a PARTY. League: {}", leagueId));
  if (partyMembers.empty()) {
    _log.Warning("Party is EMPTY! Destroying Party!");
    // Leaving goes through the lobby client, so the party itself is taken down in OnLeftFromLobby
    // once the leave has succeeded.
    if (Client::PartyLobby) Client::PartyLobby->LeaveLobby();
    return;
  }
  Send(ClientGameOps::RegisterToMatchMakingAsParty,
       RegisterToMatchMakingAsPartyRequest{
           {leagueId, PlayerProfile()}, CurrentLobbyId(), partyMembers});
  // Raised as soon as the request is sent, whereas registering alone raises its event after the
  // server's reply.
  RegisteredToMatchMakingAsParty.Raise();
}

void GameClient::RemoveFromMatchMaking(LeagueId leagueId) {
  _log.Debug(fmt::format("Remove From Find Match For League: {}", leagueId));
  // The server knows the player's party, so the request names none.
  Send(ClientGameOps::RemoveFromMatchMaking,
       RemoveFromMatchMakingRequest{.LeagueId = leagueId, .UserId = PlayerProfile().UserId});
}

void GameClient::OnRemovedFromMatchMaking(NetworkMessage& message) {
  const OpResult result = ReadUnwrappedResult(message);
  if (result != OpResult::Success) {
    _log.Error(fmt::format("OnRemovedFromMatchMaking ERROR!: {}", result));
    return;
  }
  RemovedFromMatchMaking.Raise(result);
}

// A lobby on the current server is joined directly. For one elsewhere the client asks to be
// disconnected, switches server in OnForceDisconnectForMatchmaking and joins after login.
void GameClient::OnPartyLobbyFound(NetworkMessage& message) {
  const auto found = ReadMessage<PartyLobbyFoundEvent>(message);
  if (!found) return;
  // Kept because the handlers that run after the disconnect need both the server's address and the
  // lobby id.
  _lastPartyLobbyFoundEvent = *found;
  if (found->GameServerConnectionInfo.Equals(Client::GameServerInfo)) {
    JoinPartyLobby(found->PartyLobbyId, false);
    return;
  }
  _isUserWaitingForForceDisconnect = true;
  Send(ClientGameOps::ForceDisconnectForMatchmaking, BasicRequest{});
}

void GameClient::OnForceDisconnectForMatchmaking(NetworkMessage&) {
  SwitchServer(_lastPartyLobbyFoundEvent.GameServerConnectionInfo,
               &GameClient::OnAuthenticatedAfterServerSwitchForMatchmaking);
}

void GameClient::OnAuthenticatedAfterServerSwitchForMatchmaking(bool success) {
  if (!success) return;
  Authenticated.Unsubscribe(this, &GameClient::OnAuthenticatedAfterServerSwitchForMatchmaking);
  JoinPartyLobby(_lastPartyLobbyFoundEvent.PartyLobbyId, false);
}

// Remembers whether this is a rejoin, since OnJoinedToPartyLobby judges the reply by it, and ends
// the wait for a forced disconnect.
void GameClient::JoinPartyLobby(int64_t partyLobbyId, bool isRejoin) {
  _isRejoin = isRejoin;
  _isUserWaitingForForceDisconnect = false;
  Send(ClientGameOps::JoinPartyLobby, LongRequest{partyLobbyId});
}

void GameClient::OnJoinedToPartyLobby(NetworkMessage& message) {
  const auto [result, summary] = ReadReply<PartyLobbySummary>(message);
  const bool hasJoined = result == OpResult::Success;
  // A first join accepts a lobby in whatever state it is. A rejoin needs a state past Matchmaking:
  // a lobby still in Matchmaking is accepted when _isRejoin is false and left again when it is
  // true.
  if (hasJoined && (!_isRejoin || summary->PartyLobbyState > PartyLobbyState::Matchmaking)) {
    _log.Info("Joined to party lobby!");
    InitiatePartyLobby(*summary);
    return;
  }
  _log.Error("OnJoinedToPartyLobby error!");
  if (hasJoined) {
    // A lobby whose race has not begun is not worth coming back to.
    DestroyParty();
    // Leaving needs a lobby client, so one is made for that purpose. StartParty is bypassed, so
    // OnLeftFromLobby is not subscribed and JoinedToParty is not raised with this lobby.
    Client::PartyLobby = MakeLobbyClient(*summary);
    Client::PartyLobby->LeaveLobby();
  }
  // A null summary tells subscribers that no lobby was joined, whether the server refused or the
  // rejoin was given up.
  JoinedToParty.Raise(nullptr);
}

}  // namespace zubo
