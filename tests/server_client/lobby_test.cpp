/*
 * Tests the party lobby from invitation to race. Client::PartyLobby holds the lobby client, which
 * turns pushed LobbyEvent messages into static events, keeps its LobbySummary up to date and sends
 * requests that carry the lobby's id. GameClient deals with what surrounds it: invitations,
 * joining, leaving and moving to the server that holds the lobby. The fixture logs in and prepares
 * a summary; most tests then call Join(), push events with Tell() and compare the trace, the
 * summary or the messages sent.
 */
#include <gmock/gmock.h>

#include "models/lobby/lobby_requests.h"
#include "models/messages/basic_messages.h"
#include "models/messages/friend_messages.h"
#include "server_client/lobby/party_lobby_client.h"
#include "support/event_trace.h"
#include "support/scripted_client_test.h"

namespace zubo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace Ops = ClientGameOps;
using P = PartyLobbyClient;

constexpr int64_t LobbyId = 77;
// PlayerId is 1000, as the requests in the reconnect test show, so the host is another peer and
// HostId + 1 a newcomer.
constexpr int64_t HostId = 1001;

class LobbyTest : public ScriptedClientTest {
 protected:
  LobbyTest() {
    LogIn();
    _summary.LobbyId = LobbyId;
    _summary.LobbyPeers = {{ProfileOf(HostId)}, {ProfileOf(PlayerId)}};
    _summary.PartyLobbyState = PartyLobbyState::Matchmaking;
    _summary.BoxIndexes = {1, 2, 3};
    _trace.Watch("Joined", GameClient::JoinedToParty);
    _trace.Watch("Left", GameClient::LeftFromLobby);
    _trace.Watch("Status", P::LobbyStatusChanged);
  }

  // Starts the party straight from _summary, without a request, and drops the events of doing so.
  void Join() {
    Game().InitiatePartyLobby(_summary);
    _trace.Take();
  }
  void Tell(const auto& event) { Push(Ops::LobbyEvent, event); }
  // A status change doubles as a probe: its event shows whether a lobby client still listens.
  void TellStatus(PartyLobbyState state) { Tell(PartyLobbyStateChangedEvent(LobbyId, state)); }
  // Needs a live Client::PartyLobby, so it is for use after Join() or a reply that starts a party.
  static PartyLobbySummary& Lobby() { return *Client::PartyLobby->LobbySummary; }

  PartyLobbySummary _summary;
  EventTrace _trace;
};

TEST_F(LobbyTest, MembersComeAndGo) {
  Join();
  _trace.Watch("Player", P::PlayerJoined);
  _trace.Watch("Bot", P::BotPlayerJoined);
  _trace.Watch("Gone", P::PlayerLeft);
  const auto remove = [&](int64_t id) {
    Tell(LobbyEvent{LobbyAction::RemovePlayerFromLobby, LobbyId, id});
  };
  // The host is already a peer, so only 1002 is reported.
  for (const int64_t id : {HostId, HostId + 1})
    Tell(PlayerJoinedLobbyEvent(LobbyId, {ProfileOf(id)}));
  // Bot 5 becomes the fourth peer after 1001, 1000 and 1002. Its repeat is a duplicate, and bot 6
  // and player 2000 find the lobby full.
  for (const int64_t id : {5, 5, 6}) Tell(BotJoinedLobbyEvent(LobbyId, {ProfileOf(id)}));
  Tell(PlayerJoinedLobbyEvent(LobbyId, {ProfileOf(2000)}));
  EXPECT_EQ(_trace.Take(), "Player(*) Bot(*)");
  EXPECT_FALSE(Client::PartyLobby->IsHost());

  for (const int64_t id : {1002, 1002, 1001}) remove(id);
  TellStatus(PartyLobbyState::Finished);
  remove(PlayerId);
  // The repeated removal of 1002 is silent. The host's departure carries true and passes the role
  // to the player, whose own removal after the finish raises no event.
  EXPECT_EQ(_trace.Take(), "Gone(1002, false) Gone(1001, true) Status(Finished)");
  EXPECT_EQ(Lobby().LobbyPeers.size(), 1u);
  EXPECT_TRUE(Client::PartyLobby->IsHost());
}

TEST_F(LobbyTest, EachRaceEventIsRaisedUnlessItIsCutShort) {
  Join();
  _trace.Watch("Emotion", P::EmotionReceived);
  _trace.Watch("Used", P::SpellUsed);
  _trace.Watch("Collected", P::SpellCollected);
  _trace.Watch("Box", P::BoxIndexReceived);
  _trace.Watch("Estimate", P::EstimatedMatchmakingTimeSet);
  _trace.Watch("Snapshots", P::PlayerSnapshotsReceived);
  _trace.Watch("Died", P::PlayerDied);
  _trace.Watch("Finished", P::PlayerFinishedMatch);
  _trace.Watch("Result", P::MatchResultReceived);
  _trace.Watch("Timer", P::MatchTimerStarted);
  // Listed twice below: the event is raised both times, but the finished players keep 5 only once.
  const auto finish = Encode(LobbyEvent{LobbyAction::PlayerFinishedMatch, LobbyId, 5});
  // Spell 99 is unknown, so its two events expect no text even when they arrive whole.
  const std::pair<ScriptedServer::Bytes, std::string> cases[] = {
      {Encode(EmotionSentPartyLobbyEvent(LobbyId, 5, EmotionType::Mad)), "Emotion(5, Mad)"},
      {Encode(SpellUsedPartyLobbyEvent(LobbyId, 5, SpellId::IceRare, {6})), "Used(5, *, *)"},
      {Encode(SpellUsedPartyLobbyEvent(LobbyId, 5, SpellId{99}, {})), ""},
      {Encode(SpellCollectedFromBoxEvent(LobbyId, 5, SpellId::IceRare, 1)), "Collected(5, 1, *)"},
      {Encode(SpellCollectedFromBoxEvent(LobbyId, 5, SpellId{99}, 2)), ""},
      {Encode(SendSpellBoxIndexEvent(LobbyId, 3)), "Box(3)"},
      {Encode(SendSpellBoxIndexEvent(LobbyId, 9)), "Box(9)"},
      {Encode(MatchmakingEstimatedTimeEvent(LobbyId, 8)), "Estimate(8)"},
      {Encode(UpdatePlayersPartyLobbyEvent(LobbyId, {{5, {}}})), "Snapshots(*)"},
      {Encode(APlayerDiedPartyLobbyEvent(LobbyId, 5, DeathReason::Fire)), "Died(5, Fire)"},
      {finish, "Finished(5)"},
      {finish, "Finished(5)"},
      {Encode(MatchResultLobbyEvent(LobbyId)), "Result(*)"},
      {Encode(MatchTimerStartedPartyLobbyEvent(LobbyId, Clock::UtcNow())), "Timer(*)"},
      {Encode(PartyLobbyStateChangedEvent(LobbyId, PartyLobbyState::Playing)), "Status(Playing)"},
  };
  for (const auto& [bytes, event] : cases) {
    // Without its last byte, or under the type meant for requests, the event must do nothing. The
    // comparison below then finds just the one event of the whole message.
    PushBytes(Ops::LobbyEvent, {bytes.begin(), bytes.end() - 1});
    PushBytes(Ops::LobbyRequest, bytes);
    PushBytes(Ops::LobbyEvent, bytes);
    EXPECT_EQ(_trace.Take(), event);
  }
  // From {1, 2, 3}, the collected box 1 and the announced box 3 are gone. Box 2 stays because its
  // spell was unknown, and 9 is not added.
  EXPECT_THAT(Lobby().BoxIndexes, ElementsAre(2));
  EXPECT_THAT(Lobby().FinishedPlayers, ElementsAre(5));
  EXPECT_EQ(Lobby().MatchTimeoutDate, _summary.MatchTimeoutDate) << "the race's countdown keeps it";
  // The cards went to peer 5, not to the player.
  EXPECT_TRUE(Client::AccountInfo.SpellCards.empty());
}

TEST_F(LobbyTest, ThePlayersOwnCardsAreCollectedAndUsedUp) {
  Join();
  const AccountInfo& account = Client::AccountInfo;
  // Two cards, with the spell also put in the deck. The one use below leaves 1 card, so the deck
  // keeps the spell.
  Game().AddSpellCard(SpellId::IceRare, true, 2);
  Tell(SpellCollectedFromBoxEvent(LobbyId, PlayerId, SpellId::BatsEpic, 1));
  Tell(SpellUsedPartyLobbyEvent(LobbyId, PlayerId, SpellId::IceRare, {}));
  EXPECT_THAT(account.SpellCards.Values(), ElementsAre(1, 1));
  EXPECT_THAT(account.SpellDeck, ElementsAre(SpellId::IceRare));
  // The first use takes the last card and removes the spell from both the cards and the deck. The
  // second finds none and must leave it so.
  for (int i = 0; i < 2; ++i)
    Tell(SpellUsedPartyLobbyEvent(LobbyId, PlayerId, SpellId::IceRare, {}));
  EXPECT_THAT(account.SpellCards.Keys(), ElementsAre(SpellId::BatsEpic));
  EXPECT_THAT(account.SpellDeck, IsEmpty());
}

TEST_F(LobbyTest, RequestsAndTheLobbySurviveAReconnectButSnapshotsDoNot) {
  Join();
  P& lobby = *Client::PartyLobby;
  // The requests below are made without a connection and wait in the queue. The snapshot among
  // them is not kept, as it would be stale by the time it could be sent.
  Game().ReConnect(true);
  lobby.ReadyForSpellChoosing();
  lobby.ChooseSpells({SpellId::IceRare});
  lobby.SendEmotion(EmotionType::Mad, 5);
  lobby.SendSnapshot({{5, {}}});
  lobby.UseSpell(SpellId::IceRare, 5);
  lobby.CollectSpellBox(2, 5);
  lobby.Died(5, DeathReason::Fire);
  lobby.FinishMatch(5);
  RunSeconds(1.5);
  // Made with the connection back, this is the snapshot that ends the list below; the first one
  // never arrives.
  lobby.SendSnapshot({{5, {}}});
  RunFrames();

  std::string heard;
  for (const auto& request : _server->Take<PartyLobbyRequest>(Ops::LobbyRequest)) {
    EXPECT_EQ(request.LobbyId, LobbyId);
    heard += fmt::format("{}:{} ", request.LobbyAction, request.PeerId);
  }
  // 1000 is the player's own id, used where the call takes no peer as an argument of its own.
  EXPECT_EQ(heard,
            "ReadyForSpellChoosing:1000 ChooseSpells:1000 SendEmotion:5 UseSpell:5 "
            "CollectSpellBox:5 Died:5 FinishMatch:5 SendPlayerSnapshot:1000 ");
  // The same lobby client must still be listening on the new connection.
  TellStatus(PartyLobbyState::Playing);
  EXPECT_EQ(_trace.Take(), "Status(Playing)");
}

TEST_F(LobbyTest, LeavingEndsThePartyOnceTheServerAgrees) {
  Join();
  // The server is not told of this: the list below has a single LeaveLobby, that of the explicit
  // request.
  Game().DestroyParty();
  Join();
  Client::PartyLobby->LeaveLobby();
  EXPECT_THAT(TakeSent(), ElementsAre(Ops::LeaveLobby));
  // A failed leave is reported but keeps the party; only Success ends it.
  Push(Ops::LeaveLobby, BasicResponse{OpResult::NoLobbyFound});
  EXPECT_TRUE(Client::PartyLobby);
  Push(Ops::LeaveLobby, BasicResponse{OpResult::Success});
  // No lobby client listens by now, so the trace has no Status.
  TellStatus(PartyLobbyState::Playing);
  EXPECT_EQ(_trace.Take(), "Left(NoLobbyFound) Left(Success)");
  EXPECT_FALSE(Client::PartyLobby);
}

TEST_F(LobbyTest, OfTwoLobbyClientsTheOneThatRemainsGoesOnReceiving) {
  Join();
  // Two clients stand side by side, yet a push raises one event and not two.
  auto second = std::make_shared<P>(Client::PartyLobby->LobbySummary);
  TellStatus(PartyLobbyState::ChoosingSpells);
  // The newer client goes first here, the older one further down. In both cases the end of one
  // must not cut off the other.
  second.reset();
  TellStatus(PartyLobbyState::Playing);
  second = std::make_shared<P>(Client::PartyLobby->LobbySummary);
  Client::PartyLobby.reset();
  TellStatus(PartyLobbyState::Finished);
  EXPECT_EQ(_trace.Take(), "Status(ChoosingSpells) Status(Playing) Status(Finished)");
}

TEST_F(LobbyTest, TheFirstInvitationStartsAPartyAndLaterOnesNameIt) {
  _trace.Watch("Sent", GameClient::PartyInviteSent);
  for (const int64_t id : {1001, 1002}) {
    Game().InviteToParty(id, LeagueId::Novice);
    // The first answer brings the lobby id that the second request names; the first request had 0,
    // for want of a party. The third value is 1 and then 2, and MapIndex stays 1, so a later
    // answer does not set up the lobby anew.
    Reply(Ops::PartyInvite, OpResult::Success,
          InviteToPartyResponse{ProfileOf(id), LobbyId, static_cast<uint8_t>(id - 1000), {4}});
  }
  const auto requests = _server->Take<InviteToPartyRequest>(Ops::PartyInvite);
  EXPECT_EQ(requests.at(0).PartyLobbyId, 0);
  EXPECT_EQ(requests.at(1).PartyLobbyId, LobbyId);
  EXPECT_EQ(_trace.Take(), "Sent(Success, *) Sent(Success, *)");
  EXPECT_EQ(Lobby().MapIndex, 1);
  EXPECT_EQ(Lobby().PartyLobbyState, PartyLobbyState::InvitingParty);
  EXPECT_EQ(Client::AccountInfo.LobbyId, LobbyId);

  Game().RegisterToMatchMakingAsParty(LeagueId::Novice, {ProfileOf(1001)});
  // With no members there is no party to register, so the client leaves the lobby instead.
  Game().RegisterToMatchMakingAsParty(LeagueId::Novice, {});
  EXPECT_THAT(TakeSent(), ElementsAre(Ops::RegisterToMatchMakingAsParty, Ops::LeaveLobby));
}

TEST_F(LobbyTest, AcceptingAnInvitationFromAnotherServerMovesThereFirst) {
  _trace.Watch("Moving", GameClient::ServerSwitchForPartyInviteStarted);
  _trace.Watch("Moved", GameClient::ServerSwitchForPartyInviteEnded);
  _trace.Watch("Answered", GameClient::PartyInvitationRespond);
  ScriptedServer other(_loop);
  AnswerAuthentication(other);
  other.Answer(Ops::RespondPartyInvite,
               [&] { return Encode(OperationResponse<PartyLobbySummary>{{}, _summary}); });

  // A refusal needs no move: it is answered on the present server, and the reply to it raises no
  // Answered.
  Game().RespondPartyInvite(HostId, LobbyId, other.Address(), false);
  Push(Ops::RespondPartyInvite, OperationResponse<PartyLobbySummary>{});
  // The lobby is held by the other server, so the client first asks to be released and stays where
  // it is until the server agrees.
  Game().RespondPartyInvite(HostId, LobbyId, other.Address(), true);
  EXPECT_THAT(TakeSent(), ElementsAre(Ops::RespondPartyInvite, Ops::ForceDisconnectForParty));
  EXPECT_TRUE(Game().IsUserWaitingForForceDisconnect());

  // The server's consent starts the move. The client authenticates with the other server and only
  // then answers the invitation, which is why Moved comes before Joined.
  PushBytes(Ops::ForceDisconnectForParty, {});
  RunSeconds(0.5);
  EXPECT_THAT(other.TakeTypes(), ElementsAre(Ops::Authentication, Ops::RespondPartyInvite));
  EXPECT_EQ(_trace.Take(), "Moving() Moved() Joined(*) Answered(Success, true)");
  EXPECT_FALSE(Game().IsUserWaitingForForceDisconnect());
}

TEST_F(LobbyTest, AFoundLobbyIsJoinedOnTheServerThatHoldsIt) {
  ScriptedServer other(_loop);
  AnswerAuthentication(other);
  // This lobby is on the present server and is joined at once. The next one is elsewhere, so the
  // client has to ask for its release first.
  Push(Ops::PartyLobbyFound, PartyLobbyFoundEvent{1, _server->Address(), LobbyId});
  Push(Ops::PartyLobbyFound, PartyLobbyFoundEvent{2, other.Address(), LobbyId + 1});
  EXPECT_THAT(TakeSent(), ElementsAre(Ops::JoinPartyLobby, Ops::ForceDisconnectForMatchmaking));

  PushBytes(Ops::ForceDisconnectForMatchmaking, {});
  RunSeconds(0.5);
  // A later reconnect must not repeat the join, so one request is expected in all.
  Game().ReConnect(true);
  RunSeconds(1.5);
  const auto joins = other.Take<LongRequest>(Ops::JoinPartyLobby);
  ASSERT_EQ(joins.size(), 1u);
  EXPECT_EQ(joins[0].Value, LobbyId + 1);
  EXPECT_FALSE(Game().IsUserWaitingForForceDisconnect());
}

TEST_F(LobbyTest, OnlyARaceThatHasBegunIsRejoined) {
  Game().JoinPartyLobby(LobbyId, true);
  // The summary is still in matchmaking. Although the reply is a success, the client reports null,
  // leaves the lobby and forgets its id.
  Reply(Ops::JoinPartyLobby, OpResult::Success, _summary);
  EXPECT_THAT(TakeSent(), ElementsAre(Ops::JoinPartyLobby, Ops::LeaveLobby));
  EXPECT_EQ(Client::AccountInfo.LobbyId, 0);

  _summary.PartyLobbyState = PartyLobbyState::Playing;
  Reply(Ops::JoinPartyLobby, OpResult::Success, _summary);
  EXPECT_EQ(_trace.Take(), "Joined(null) Joined(*)");
  EXPECT_EQ(Client::AccountInfo.LobbyId, LobbyId);
}

TEST_F(LobbyTest, ThePushesAroundAPartyAreOnlyPassedOn) {
  _trace.Watch("Invited", GameClient::InvitedToParty);
  _trace.Watch("Answered", GameClient::PartyInvitationRespondedByInvitedUser);
  _trace.Watch("Withdrawn", GameClient::PartyInviteCancelled);
  _trace.Watch("Unlisted", GameClient::RemovedFromMatchMaking);
  _trace.Watch("Ranks", GameClient::PvPRankChanged);
  // The bytes of the whole account, compared at the end to show that the pushes changed none of
  // it.
  const auto before = Encode(Client::AccountInfo);
  Push(Ops::InvitedToParty, InvitedToPartyEvent{ProfileOf(HostId), 1, LobbyId, _server->Address()});
  Push(Ops::PartyInviteRespondedByInvitedUser,
       PartyInviteRespondedByInvitedUserEvent{ProfileOf(HostId), true});
  Push(Ops::PartyInviteCancelled, IntResponse{static_cast<int32_t>(HostId)});
  // A failed removal raises nothing; the trace has only the Success that follows.
  Push(Ops::RemoveFromMatchMakingAsParty, BasicResponse{OpResult::NoLobbyFound});
  Push(Ops::RemoveFromMatchMakingAsParty, BasicResponse{});
  Push(Ops::ChangePvPRank, PlayerProfilesResponse{});
  EXPECT_EQ(_trace.Take(),
            "Invited(*) Answered(*, true) Withdrawn(1001) Unlisted(Success) Ranks(*)");
  EXPECT_FALSE(Client::PartyLobby);
  EXPECT_EQ(Encode(Client::AccountInfo), before);
}

}  // namespace
}  // namespace zubo
