/*
 * Drives test peers through matchmaking, from registering or inviting a friend up to the choice of
 * spells. A search ends in a lobby of four, with bots in the places that no player takes, and
 * entry is paid once the lobby is ready. Peers register, wait for the found message, join, and
 * then read the state changes in order. Party tests go through an invitation and its answer first,
 * and only then does the host start the search.
 */
#include "backend/lobby_fixture.h"
#include "models/lobby/bot_strength.h"
#include "models/lobby/party_messages.h"

namespace zubo::backend {
namespace {

using enum LobbyAction;
using enum OpResult;
using enum PartyLobbyState;

class MatchmakingTest : public LobbyFixture {
 protected:
  Outcome<InviteToPartyResponse> Invite(const TestPeer& guest) {
    return _ann.Ask<InviteToPartyResponse>(Ops::PartyInvite,
                                           InviteToPartyRequest{guest.Id(), 0, LeagueId::Amateur});
  }

  Outcome<PartyLobbySummary> Answer(TestPeer& guest, std::int64_t party, bool accepts) {
    return guest.Ask<PartyLobbySummary>(Ops::RespondPartyInvite,
                                        RespondPartyInvitationRequest{_ann.Id(), party, accepts});
  }

  // Takes the event out of _ann's inbox, so a later call reads a later answer. It returns true for
  // an acceptance and false for a refusal.
  bool TakeAnswer() {
    return _ann.Take<PartyInviteRespondedByInvitedUserEvent>(Ops::PartyInviteRespondedByInvitedUser)
        .InvitedUserResponse;
  }

  // Invite answers NoFriendFound for a player who is not a friend, so guests are befriended first.
  TestPeer& NewFriend(const std::string& device) {
    TestPeer& peer = NewPlayer(device);
    Befriend(_ann, peer);
    return peer;
  }

  std::uint32_t Bananas(const TestPeer& peer) { return Stored(peer).Info.Resource.Currency.Soft; }

  TestPeer& _ann = NewPlayer("ann");
};

TEST_F(MatchmakingTest, APlayerAloneGetsThreeBotsWithinTheEstimateAndPaysOnce) {
  const std::uint32_t bananas = Bananas(_ann);
  // Started before the registration, since the estimate is compared with the whole wait from there
  // until the lobby is ready.
  const auto stopwatch = engine::Stopwatch::StartNew();
  const auto estimate = _ann.Ask<ByteResponse>(Ops::RegisterToMatchMaking,
                                               RegisterToMatchMakingRequest{LeagueId::Amateur});
  const PartyLobbySummary lobby = JoinWhenFound(_ann);
  EXPECT_EQ(lobby.PartyLobbyState, Matchmaking);
  EXPECT_EQ(lobby.LeagueId, LeagueId::Amateur);
  EXPECT_EQ(lobby.LobbyPeers.at(0).PlayerProfile.UserId, _ann.Id());
  // Neither date is set while the lobby is still looking for players, and MinValue stands for
  // that.
  EXPECT_EQ(lobby.SpellChoosingEndDate, DateTime::MinValue());
  EXPECT_EQ(lobby.MatchTimeoutDate, DateTime::MinValue());
  // Box indexes count into the positions of the chosen map, so each must be below that map's
  // number of positions.
  const int positions =
      Backend().Realm().Config.RaceBoxPositions.At(EpisodeType::River).at(lobby.MapIndex);
  EXPECT_THAT(lobby.BoxIndexes, testing::Each(testing::Lt(positions)));

  EXPECT_EQ(NextState(_ann), ReadyForChoosingSpells);
  EXPECT_NEAR(stopwatch.Elapsed().TotalSeconds(), estimate.Response->Value, 1.5);
  std::set<UserId> bots;
  // TakeEvent removes what CountEvents counts, so this ends after the last bot. The set then shows
  // that the three ids differ.
  while (CountEvents(_ann, AddBotToLobby) != 0) {
    const auto bot = TakeEvent<BotJoinedLobbyEvent>(_ann, AddBotToLobby);
    // Bot ids lie below the first player id, so the two ranges cannot collide.
    EXPECT_LT(bot.UserId, FirstPlayerId);
    // A newcomer's first league has the weakest bots.
    EXPECT_LE(bot.LobbyPeerSummary.PvPStrength, BotStrengthsOf(LeagueId::Amateur).Most);
    // The ordinary profile request has to work for a bot's id as well.
    EXPECT_EQ(_ann.Ask(Ops::GetDetailedPlayerProfile, LongRequest{bot.UserId}).Result, Success);
    bots.insert(bot.UserId);
  }
  EXPECT_EQ(bots.size(), 3);
  EXPECT_EQ(Stored(_ann).Info.PlayersFromLatestMatches.size(), 3);

  EXPECT_EQ(NextState(_ann), ChoosingSpells) << "even though the player never reports ready";
  // Taken after the lobby has gone through two more states, so a second charge of 25 would show
  // here.
  EXPECT_EQ(Bananas(_ann), bananas - 25);
}

TEST_F(MatchmakingTest, EntryNeedsTheLevelEnergyAndATicketOrTheFee) {
  // The account changes step by step, so each refusal has its own cause: the league, the level,
  // the energy, and then a balance of 24, one short of the fee of 25.
  EXPECT_EQ(Register(_ann, LeagueId{3}), Fail);
  EXPECT_EQ(Register(_ann, LeagueId::Novice), HigherLevelRequired);
  Change(_ann, [](Account& account) { account.Info.Resource.Energy = 0; });
  EXPECT_EQ(Register(_ann), NotEnoughResource);
  Change(_ann, [](Account& account) { account.Info.Resource = {Currency{.Soft = 24}, 1}; });
  EXPECT_EQ(Register(_ann), NotEnoughResource);

  // The balance is still 24, so the ticket alone opens the way. One of the two is used up by the
  // time the lobby is ready.
  Change(_ann, [](Account& account) { account.Info.Tickets[LeagueId::Amateur] = 2; });
  EXPECT_EQ(Register(_ann), Success);
  JoinWhenFound(_ann);
  EXPECT_EQ(NextState(_ann), ReadyForChoosingSpells);
  EXPECT_EQ(Stored(_ann).Info.Tickets.At(LeagueId::Amateur), 1);
}

TEST_F(MatchmakingTest, WhoeverSpendsTheFeeMeanwhileDoesNotRace) {
  Register(_ann);
  JoinWhenFound(_ann);
  // The fee was there at registration. This update names only Energy and leaves the currency at
  // its default, so nothing is left to pay with when the lobby would become ready. The player is
  // taken out and sees no change of state.
  _ann.Ask(Ops::DebugUpdateResource, Resource{.Energy = 5});
  RunSeconds(15);
  EXPECT_TRUE(_ann.Has(Ops::RemoveFromMatchMakingAsParty));
  EXPECT_EQ(CountEvents(_ann, ChangeLobbyStatus), 0);
}

TEST_F(MatchmakingTest, ACancelledSearchFindsNothingAndAPlaceNotTakenGoesToABot) {
  TestPeer& quitter = NewPlayer("quitter");
  TestPeer& sleeper = NewPlayer("sleeper");
  // All three search at first. The quitter cancels before a lobby is found, and the sleeper is
  // offered a place but does not join.
  for (TestPeer* peer : {&_ann, &quitter, &sleeper}) Register(*peer);
  EXPECT_EQ(
      quitter
          .AskUnwrapped<BasicResponse>(Ops::RemoveFromMatchMaking, RemoveFromMatchMakingRequest{})
          .Result,
      Success);
  const std::int64_t lobby = JoinWhenFound(_ann).LobbyId;
  EXPECT_EQ(Join(quitter, lobby).Result, NoLobbyFound);

  EXPECT_EQ(NextState(_ann), ReadyForChoosingSpells);
  // Four places less _ann leave three, so the sleeper's place went to a bot too, and joining after
  // that is refused.
  EXPECT_EQ(CountEvents(_ann, AddBotToLobby), 3);
  EXPECT_FALSE(quitter.Has(Ops::PartyLobbyFound));
  EXPECT_EQ(Join(sleeper, lobby).Result, NoLobbyFound);
}

TEST_F(MatchmakingTest, FivePlayersMakeAFullLobbyAndAnother) {
  std::vector<TestPeer*> peers{&_ann};
  for (const char* device : {"b", "c", "d", "e"}) peers.push_back(&NewPlayer(device));
  for (TestPeer* peer : peers) Register(*peer);
  std::vector<std::int64_t> lobbies;
  for (TestPeer* peer : peers) lobbies.push_back(JoinWhenFound(*peer).LobbyId);

  // Peers join in the order they registered: the first four fill lobby 1 and the fifth gets lobby
  // 2.
  EXPECT_THAT(lobbies, testing::ElementsAre(1, 1, 1, 1, 2));
  // A full lobby has no one to wait for, so 3 seconds must do in place of the default 30.
  EXPECT_EQ(NextState(_ann, 3), ReadyForChoosingSpells);
  // _ann joined first and so hears of the three who came after her.
  EXPECT_EQ(CountEvents(_ann, AddPlayerToLobby), 3);
}

TEST_F(MatchmakingTest, AnAcceptedInvitationLeadsToASharedRace) {
  TestPeer& bob = NewFriend("bob");
  TestPeer& cat = NewFriend("cat");
  const std::int64_t party = Invite(bob).Response.value().LobbyId;
  // A second invitation goes out from the same party instead of opening another.
  EXPECT_EQ(Invite(cat).Response.value().LobbyId, party);
  const auto invitation = bob.Take<InvitedToPartyEvent>(Ops::InvitedToParty);
  EXPECT_TRUE(invitation.ConnectionInfo.Equals(bob.Login.ConnectionInfo));

  EXPECT_EQ(Answer(bob, invitation.PartyLobbyId, true).Response.value().LobbyPeers.size(), 2);
  EXPECT_TRUE(TakeAnswer());
  EXPECT_EQ(TakeEvent(_ann, AddPlayerToLobby).UserId, bob.Id());

  const RegisterToMatchMakingAsPartyRequest start{{LeagueId::Amateur}, party};
  // The guest sends the very request that works for the host below, so only the sender makes the
  // difference.
  bob.Send(Ops::RegisterToMatchMakingAsParty, start);
  EXPECT_EQ(CountEvents(bob, MatchmakingEstimatedTime), 0) << "only the host starts the search";
  _ann.Send(Ops::RegisterToMatchMakingAsParty, start);
  EXPECT_FALSE(_ann.Has(Ops::RegisterToMatchMakingAsParty));
  // Starting the search withdraws invitations still unanswered. The message carries the id of the
  // host who had invited.
  EXPECT_EQ(cat.Take<IntResponse>(Ops::PartyInviteCancelled).Value, _ann.Id());
  for (TestPeer* member : {&_ann, &bob}) {
    EXPECT_EQ(CountEvents(*member, MatchmakingEstimatedTime), 1);
    EXPECT_EQ(NextState(*member), Matchmaking);
    EXPECT_EQ(NextState(*member), ReadyForChoosingSpells);
    // Two players hold two of the four places, so two bots come.
    EXPECT_EQ(CountEvents(*member, AddBotToLobby), 2);
  }
}

TEST_F(MatchmakingTest, InvitationsThatComeToNothing) {
  TestPeer& stranger = NewPlayer("stranger");
  TestPeer& bob = NewFriend("bob");
  EXPECT_EQ(Invite(stranger).Result, NoFriendFound);
  const std::int64_t party = Invite(bob).Response.value().LobbyId;
  // The party's id alone admits no one: the stranger was not invited, and bob, who was, cannot get
  // in through an ordinary join either.
  EXPECT_EQ(Answer(stranger, party, true).Result, NoLobbyFound);
  EXPECT_EQ(Join(bob, party).Result, NoLobbyFound);

  const auto declined = Answer(bob, party, false);
  EXPECT_EQ(declined.Result, Success);
  // A refusal succeeds but brings no lobby summary, unlike an acceptance.
  EXPECT_FALSE(declined.Response);
  EXPECT_FALSE(TakeAnswer());

  Invite(bob);
  EXPECT_EQ(_ann.Ask(Ops::CancelPartyInvite, LongRequest{bob.Id()}).Result, Success);
  EXPECT_EQ(bob.Take<IntResponse>(Ops::PartyInviteCancelled).Value, _ann.Id());
  // The party still exists, but the invitation was withdrawn, so accepting it comes too late.
  EXPECT_EQ(Answer(bob, party, true).Result, NoLobbyFound);

  Invite(bob);
  Leave(_ann, party);
  EXPECT_TRUE(bob.Has(Ops::PartyInviteCancelled));

  Invite(bob);
  bob.Disconnect();
  // Losing the connection answers an open invitation with a refusal, so the host is not left
  // waiting.
  EXPECT_FALSE(TakeAnswer());
  EXPECT_EQ(Invite(bob).Result, TargetUserIsOffline);
}

}  // namespace
}  // namespace zubo::backend
