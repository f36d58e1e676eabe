/*
 * Runs whole races between two players and two bots, then checks who may speak for whom, how a
 * race ends and what it leaves in the accounts. SetUp brings everyone to the Playing state, and
 * the tests then send lobby requests and read the events in the peers' inboxes. The host reports
 * for itself and the bots, the guest only for itself. Because inboxes keep what is not taken,
 * tests take or clear events before waiting for later ones. The last test calls the choice of
 * spell targets directly, without a backend.
 */
#include "backend/lobbies/lobby.h"
#include "backend/lobbies/spell_targets.h"
#include "backend/lobby_fixture.h"
#include "models/messages/friend_messages.h"
#include "models/quests/daily_quest.h"

namespace zubo::backend {
namespace {

using enum LobbyAction;
using enum PartyLobbyState;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Two players and two bots, at the start of their race.
class RaceTest : public LobbyFixture {
 protected:
  void SetUp() override { StartRace(); }

  // Can be called again for another race, provided that both players have left the last lobby and
  // their inboxes hold no old lobby events. JoinWhenFound checks for such events, and NextState
  // would take an old change for a new one.
  void StartRace() {
    for (TestPeer* peer : {&_host, &_guest}) Register(*peer);
    _summary = JoinWhenFound(_host);
    _lobby = JoinWhenFound(_guest).LobbyId;
    ASSERT_EQ(NextState(_host), ReadyForChoosingSpells);
    for (UserId* bot : {&_firstBot, &_secondBot}) *bot = TakeEvent(_host, AddBotToLobby).UserId;

    Request(_host, PartyLobbyRequest{{ReadyForSpellChoosing, _lobby}});
    // Only the host has reported ready at this point. The guest's report below then moves the
    // lobby on within 0.1 seconds, without the wait for a player who stays silent.
    ASSERT_EQ(CountEvents(_host, ChangeLobbyStatus), 0) << "one player is not ready yet";
    Request(_guest, PartyLobbyRequest{{ReadyForSpellChoosing, _lobby}});
    ASSERT_EQ(NextState(_host, 0.1), ChoosingSpells);
    ASSERT_EQ(NextState(_host, 10.1), Playing);
    // Finish measures from here. The guest's inbox is emptied so that tests count only what
    // happens during the race, while the host's keeps its start events, such as the timer.
    _raceStartedAt = engine::Clock::Uptime();
    _guest.Inbox.clear();
  }

  static void Request(TestPeer& peer, const auto& request) {
    peer.Send(Ops::LobbyRequest, request);
  }

  // Sends positions in the peer's name for whichever racers the map lists, even ones it may not
  // speak for, which is how the tests try out refusals.
  void Move(TestPeer& peer, const std::map<UserId, float>& positions) {
    PlayerSnapshotMap snapshots;
    for (const auto& [id, x] : positions) snapshots.Add(id, {.CharacterPosition = {x, 0}});
    Request(peer, SendPlayerSnapshotPartyLobbyRequest(_lobby, peer.Id(), snapshots));
  }

  // Of the host, the guest and the two bots.
  std::vector<float> PositionsSeenBy(TestPeer& peer) {
    // Older updates could still show positions from before the last Move, so they are dropped and
    // a new one is awaited.
    std::erase_if(peer.Inbox, IsEvent(UpdatePlayers));
    RunSeconds(0.3);
    std::vector<float> positions;
    const auto update = TakeEvent<UpdatePlayersPartyLobbyEvent>(peer, UpdatePlayers);
    for (const auto& [id, it] : update.Snapshots) positions.push_back(it.CharacterPosition.x);
    return positions;
  }

  // No sooner than a racer can reach the goal.
  void Finish(TestPeer& reporter, UserId racer) {
    // Only the first call after the start has to wait. Once the shortest race has passed, later
    // calls report at once, which keeps the finishing order equal to the order of the calls.
    const TimeSpan raced = engine::Clock::Uptime() - _raceStartedAt;
    if (raced < Lobby::ShortestRace) RunSeconds((Lobby::ShortestRace - raced).TotalSeconds());
    Request(reporter, FinishMatchPartyLobbyRequest(_lobby, racer));
  }

  static MatchResultLobbyEvent TakeResult(TestPeer& peer) {
    return TakeEvent<MatchResultLobbyEvent>(peer, SendMatchResult);
  }

  TestPeer& _host = NewPlayer("host");
  TestPeer& _guest = NewPlayer("guest");
  PartyLobbySummary _summary;
  std::int64_t _lobby = 0;
  UserId _firstBot = 0;
  UserId _secondBot = 0;
  TimeSpan _raceStartedAt;
};

TEST_F(RaceTest, AWholeRaceEndsWithOneRankingAndRewardsThatLast) {
  EXPECT_GT(TakeEvent<MatchTimerStartedPartyLobbyEvent>(_host, MatchTimerStarted).MatchTimeoutDate,
            engine::Clock::UtcNow());
  EXPECT_EQ(TakeEvent<UpdatePlayersPartyLobbyEvent>(_host, UpdatePlayers).Snapshots.size(), 4);

  // The death is sent to the other player but not back to the one who reported it.
  Request(_guest, SendPlayerDiedPartyLobbyRequest(_lobby, _guest.Id(), DeathReason::Fire));
  EXPECT_EQ(CountEvents(_host, APlayerDied), 1);
  EXPECT_EQ(CountEvents(_guest, APlayerDied), 0);
  RunSeconds(7);
  for (const UserId racer : {_guest.Id(), _secondBot, _host.Id(), _firstBot}) {
    // Both players report all four racers, yet only four finishes are announced, so a repeated
    // report or one from the wrong player adds nothing.
    Finish(_host, racer);
    Finish(_guest, racer);
  }
  EXPECT_EQ(CountEvents(_guest, PlayerFinishedMatch), 4);
  EXPECT_EQ(NextState(_host), Finished);
  EXPECT_TRUE(IsEvent(SendMatchResult)(_host.Inbox.back()));
  const MatchResultLobbyEvent result = TakeResult(_host);
  // Compared in encoded form, so the two players must have received the same result in every field
  // that is sent.
  EXPECT_EQ(Encode(TakeResult(_guest)), Encode(result));
  EXPECT_THAT(result.Rankings, ElementsAre(_guest.Id(), _secondBot, _host.Id(), _firstBot));
  // The counts follow the order of the ranking, not the order of joining: the guest won, so its
  // one death comes first.
  EXPECT_THAT(result.DeathCounts, ElementsAre(1, 0, 0, 0));
  // In milliseconds: the winner finished about 7 seconds after the start.
  EXPECT_NEAR(static_cast<double>(result.Durations[0]), 7000, 200);

  Request(_host, SendEmotionPartyLobbyRequest(_lobby, _firstBot, EmotionType::Crying));
  EXPECT_EQ(CountEvents(_guest, SendEmotion), 1) << "on the podium";
  // An emotion does return to its sender, unlike a death.
  EXPECT_EQ(CountEvents(_host, SendEmotion), 1) << "back to its sender too";
  EXPECT_EQ(Leave(_guest, _lobby), OpResult::Success);

  const auto window = _guest.Take<PlayerProfilesResponse>(Ops::ChangePvPRank).PlayerProfiles;
  // A new login reads the account afresh, so the rewards must have been stored and not merely
  // announced.
  const AuthenticationResponse& winner = LogInAgain(_guest);
  const auto row = std::ranges::find(window, winner.PlayerProfile);
  ASSERT_NE(row, window.end());
  EXPECT_EQ(row->PvPRank, winner.PlayerProfile.PvPRank);
  EXPECT_EQ(winner.PlayerProfile.PvPScore, 20);
  EXPECT_EQ(winner.PlayerProfile.Level, 2);
  // The first amount is the starting 200, less the entry fee of 25, plus 90 for winning, which
  // makes 265.
  EXPECT_EQ(winner.AccountInfo.Resource.Currency, (Currency{200 - 25 + 90, 25, 20}));
  EXPECT_EQ(winner.AccountInfo.LobbyId, 0);
  EXPECT_EQ(Stored(_host).Profile.PvPScore, 6);
}

// A fresh account has no score on any board yet: the first race moves it onto its league's board.
TEST_F(RaceTest, TwoLastPlacesInARowShowTheSameScoreInTheWindowAndAtTheNextLogin) {
  std::vector<PlayerProfile> window;
  for (int race = 1; race <= 2; ++race) {
    // SetUp has already started the first race.
    if (race > 1) StartRace();
    for (const UserId racer : {_host.Id(), _firstBot, _secondBot, _guest.Id()}) {
      Finish(_host, racer);
      Finish(_guest, racer);
    }
    ASSERT_EQ(NextState(_guest), Finished);
    EXPECT_EQ(TakeResult(_guest).Rankings.back(), _guest.Id());
    window = _guest.Take<PlayerProfilesResponse>(Ops::ChangePvPRank).PlayerProfiles;
    for (TestPeer* peer : {&_host, &_guest}) {
      EXPECT_EQ(Leave(*peer, _lobby), OpResult::Success);
      // The host's change to Finished is not taken in this loop. Left in the inbox, it would be
      // the first state that the next StartRace reads, in place of ReadyForChoosingSpells.
      peer->Inbox.clear();
    }
  }

  const std::uint16_t lastPlace = Config().Leagues.At(LeagueId::Amateur).Rewards.back().Score;
  const AuthenticationResponse& fresh = LogInAgain(_guest);
  // Both races count in full, so the score is twice that of the league's last place, and the
  // currency grows by the same amount.
  EXPECT_EQ(fresh.PlayerProfile.PvPScore, 2 * lastPlace);
  EXPECT_EQ(fresh.AccountInfo.Resource.Currency.Pvp, 2 * lastPlace);
  const auto row = std::ranges::find(window, fresh.PlayerProfile);
  ASSERT_NE(row, window.end());
  EXPECT_EQ(row->PvPScore, fresh.PlayerProfile.PvPScore);
  EXPECT_EQ(row->PvPRank, fresh.PlayerProfile.PvPRank);
  EXPECT_TRUE(std::ranges::is_sorted(window, std::greater(), &PlayerProfile::PvPScore));
}

TEST_F(RaceTest, APlayerSpeaksOnlyForThemselvesAndTheHostForTheBots) {
  TestPeer& outsider = NewPlayer("outsider");
  // Each 99 is a position the sender may not set, so a 99 in the result would betray an accepted
  // one. The host may place itself and its bots, the guest only itself, and an id that is not
  // racing adds no entry.
  Move(_host, {{_host.Id(), 1}, {_guest.Id(), 99}, {_firstBot, 3}, {77777, 99}});
  Move(_guest, {{_host.Id(), 99}, {_guest.Id(), 2}, {_secondBot, 99}});
  // A position that is not a number must leave the last good one, 2, in place.
  Move(_guest, {{_guest.Id(), std::numeric_limits<float>::quiet_NaN()}});
  Move(outsider, {{outsider.Id(), 99}, {_host.Id(), 99}});
  // The second bot was moved only by the guest, which does not count, so it still stands at -28,
  // where racers start.
  EXPECT_THAT(PositionsSeenBy(_guest), ElementsAre(1, 2, 3, -28));

  // With cards in hand, a spell that does not go through was refused because of who sent it, not
  // for want of a card.
  Change(_host, [](Account& account) { account.Info.SpellCards[SpellId::IceEpic] = 9; });
  Change(_guest, [](Account& account) { account.Info.SpellCards[SpellId::IceEpic] = 9; });
  const auto act = [](TestPeer& sender, UserId racer, std::int64_t lobby) {
    Request(sender, SendEmotionPartyLobbyRequest(lobby, racer, EmotionType::Hello));
    Request(sender, UseSpellPartyLobbyRequest(lobby, racer, SpellId::IceEpic));
    Request(sender, SendPlayerDiedPartyLobbyRequest(lobby, racer, DeathReason::Fire));
  };
  act(_guest, _host.Id(), _lobby);
  act(_guest, _firstBot, _lobby);
  act(_host, _guest.Id(), _lobby);
  act(_host, _host.Id(), _lobby + 1);
  act(outsider, outsider.Id(), _lobby);
  // Finish first waits out the shortest race, so the report cannot be refused merely for coming
  // early.
  Finish(outsider, _host.Id());
  Request(outsider, CollectSpellBoxPartyLobbyRequest(_lobby, _host.Id(), _summary.BoxIndexes[0]));
  EXPECT_EQ(Leave(outsider, _lobby), OpResult::Success);
  // If the numbers match, every lobby event the guest received was a position update, so none of
  // the attempts above was passed on.
  EXPECT_EQ(CountEvents(_guest, UpdatePlayers), _guest.Count(Ops::LobbyEvent));
  EXPECT_EQ(CountEvents(_host, APlayerDied), 0);

  // The same three requests go through once the host sends them for a bot.
  act(_host, _firstBot, _lobby);
  for (const LobbyAction action : {SendEmotion, UseSpell, APlayerDied}) {
    EXPECT_EQ(TakeEvent(_guest, action).UserId, _firstBot);
  }
}

TEST_F(RaceTest, ARaceDeathCountsTowardsTheDeathQuestsOfTheDyingPlayerAlone) {
  // Builds a new task and new progress at each call, so the two accounts share no object and one's
  // progress cannot show up in the other's. The quest is added last, which is why it is read with
  // back() below.
  const auto giveQuest = [](Account& account) {
    auto task = std::make_shared<DieTask>();
    task->TargetValue = 5;
    task->InPvP = true;
    account.Info.DailyQuest.Quests.push_back(
        std::make_shared<QuestProgress>(QuestDefinition{task, Reward(), {}, QuestId::Die}));
  };
  Change(_host, giveQuest);
  Change(_guest, giveQuest);
  Request(_guest, SendPlayerDiedPartyLobbyRequest(_lobby, _guest.Id(), DeathReason::Fire));
  Request(_host, SendPlayerDiedPartyLobbyRequest(_lobby, _firstBot, DeathReason::Water));
  RunSeconds(0.2);
  EXPECT_EQ(Stored(_guest).Info.DailyQuest.Quests.back()->Progress, 1);
  EXPECT_EQ(Stored(_host).Info.DailyQuest.Quests.back()->Progress, 0) << "nor for a bot's";
}

TEST_F(RaceTest, AFinishCountsOnlyFromWhoSpeaksForTheRacerAndNoSoonerThanARaceCanBeRun) {
  // Sent without Finish and its wait, so they arrive before anyone could have reached the goal.
  Request(_host, FinishMatchPartyLobbyRequest(_lobby, _host.Id()));
  Request(_host, FinishMatchPartyLobbyRequest(_lobby, _firstBot));
  EXPECT_EQ(CountEvents(_guest, PlayerFinishedMatch), 0) << "at once";
  for (const UserId racer : {_host.Id(), _firstBot, _secondBot}) Finish(_guest, racer);
  EXPECT_EQ(CountEvents(_guest, PlayerFinishedMatch), 0) << "for the host and its bots";
  Finish(_host, _firstBot);
  Finish(_guest, _guest.Id());
  // The two are the first bot, reported by the host, and the guest, reported by itself. The host's
  // own early report was not held back to count later.
  EXPECT_EQ(CountEvents(_guest, PlayerFinishedMatch), 2);
}

TEST_F(RaceTest, ABoxGivesOneCardAndComesBackElsewhereAndTheCardIsCastOnce) {
  const std::uint8_t box = _summary.BoxIndexes[0];
  // No box has the index 200. Together with the host asking on the guest's behalf and the guest
  // asking for itself, three requests yield one card.
  Request(_host, CollectSpellBoxPartyLobbyRequest(_lobby, _guest.Id(), 200));
  for (TestPeer* peer : {&_host, &_guest}) {
    Request(*peer, CollectSpellBoxPartyLobbyRequest(_lobby, _guest.Id(), box));
  }
  EXPECT_EQ(CountEvents(_host, SpellCollected), 1);
  const SpellId spell = TakeEvent<SpellCollectedFromBoxEvent>(_guest, SpellCollected).Spell;
  EXPECT_EQ(Stored(_guest).Info.SpellCards.At(spell), 1);
  // The new card goes among the owned cards and is not put into the deck.
  EXPECT_TRUE(Stored(_guest).Info.SpellDeck.empty());

  for (int cast = 0; cast < 2; ++cast) {
    // The guest holds one such card, so the second cast has nothing to spend and is not announced.
    Request(_guest, UseSpellPartyLobbyRequest(_lobby, _guest.Id(), spell));
  }
  EXPECT_EQ(CountEvents(_guest, UseSpell), 1);
  EXPECT_EQ(CountEvents(_host, UseSpell), 1);
  // Spending the last card removes its entry instead of leaving a count of zero.
  EXPECT_TRUE(Stored(_guest).Info.SpellCards.empty());

  RunSeconds(10);
  EXPECT_EQ(CountEvents(_guest, SendSpellBoxIndex), 1);
  const auto respawn = TakeEvent<SendSpellBoxIndexEvent>(_guest, SendSpellBoxIndex);
  // The new place is none of those used at the start, including the one just emptied.
  EXPECT_THAT(_summary.BoxIndexes, testing::Not(testing::Contains(respawn.NewIndex)));
}

TEST_F(RaceTest, WhenTheHostDropsTheNextPeerHostsAndTheOldOneMayRejoin) {
  Move(_host, {{_host.Id(), 7}});
  _host.Disconnect();
  EXPECT_EQ(TakeEvent(_guest, RemovePlayerFromLobby).UserId, _host.Id());
  // Accepted only because the guest has become host and now speaks for the bots.
  Move(_guest, {{_firstBot, 5}});

  // Logging in names the lobby that can be rejoined but does not enter it, so no lobby events
  // arrive yet.
  EXPECT_EQ(LogInAgain(_host).AccountInfo.LobbyId, _lobby);
  EXPECT_FALSE(_host.Has(Ops::LobbyEvent));
  // Until it has joined again, it is no member that may speak.
  Move(_host, {{_host.Id(), 50}});
  Request(_host, SendEmotionPartyLobbyRequest(_lobby, _host.Id(), EmotionType::Hello));
  Request(_host, SendPlayerDiedPartyLobbyRequest(_lobby, _host.Id(), DeathReason::Fire));
  Request(_host, FinishMatchPartyLobbyRequest(_lobby, _guest.Id()));
  for (const LobbyAction action : {SendEmotion, APlayerDied, PlayerFinishedMatch}) {
    EXPECT_EQ(CountEvents(_guest, action), 0) << engine::NameOf(action);
  }
  // Sent without waiting for the reply through Ask, because the reply must stay in the inbox to
  // show that it comes before the events of the lobby.
  _host.Send(Ops::JoinPartyLobby, LongRequest{_lobby});
  EXPECT_EQ(_host.Inbox.front().Type, Ops::JoinPartyLobby);
  const auto summary = _host.Take<Outcome<PartyLobbySummary>>(Ops::JoinPartyLobby).Response.value();
  EXPECT_EQ(summary.PartyLobbyState, Playing);
  // The host's place is the first, and the guest keeps it when the old host returns.
  EXPECT_EQ(summary.LobbyPeers.at(0).PlayerProfile.UserId, _guest.Id());
  EXPECT_EQ(CountEvents(_host, MatchTimerStarted), 1);
  EXPECT_EQ(TakeEvent(_guest, AddPlayerToLobby).UserId, _host.Id());

  Move(_host, {{_firstBot, 99}});
  // The host still stands at the 7 it reported before dropping, so its 50 was ignored, and so was
  // the 99 for a bot that is no longer its own. The 5 came from the new host.
  EXPECT_THAT(PositionsSeenBy(_host), ElementsAre(7, -28, 5, -28));
}

TEST_F(RaceTest, TheOthersDoNotWaitLongForAPlayerWhoIsGone) {
  _host.Disconnect();
  for (const UserId racer : {_firstBot, _secondBot, _guest.Id()}) Finish(_guest, racer);
  RunSeconds(10);
  EXPECT_EQ(CountEvents(_guest, SendMatchResult), 0);
  // The race is held open for the missing player for more than 10 but at most about 21 seconds
  // after the others are done.
  EXPECT_EQ(NextState(_guest, 11), Finished);
  EXPECT_EQ(TakeResult(_guest).Rankings.back(), _host.Id());

  EXPECT_EQ(LogInAgain(_host).AccountInfo.LobbyId, 0);
  // Whoever does not return is ranked last and gains no score, and the lobby is gone by then.
  EXPECT_EQ(_host.Session.PlayerProfile.PvPScore, 0);
  EXPECT_EQ(Join(_host, _lobby).Result, OpResult::NoLobbyFound);
}

// A bot that is stuck for good must not keep the players waiting until the time limit.
TEST_F(RaceTest, OnceThePlayersAreDoneTheBotsStillOutGetHalfAMinute) {
  Move(_host, {{_secondBot, 85}});
  for (const UserId racer : {_host.Id(), _firstBot}) Finish(_host, racer);
  RunSeconds(20);
  Finish(_guest, _guest.Id());
  // The host finished 20 seconds before the guest. Half a minute counted from the host would
  // already be over after 10 of these 29 seconds.
  RunSeconds(29);
  EXPECT_EQ(CountEvents(_host, SendMatchResult), 0) << "the bot's time runs from the last player";
  EXPECT_EQ(NextState(_host, 2), Finished);
  const MatchResultLobbyEvent result = TakeResult(_host);
  EXPECT_THAT(result.Rankings, ElementsAre(_host.Id(), _firstBot, _guest.Id(), _secondBot));
  // A racer that did not reach the goal is given 180,000 milliseconds, three minutes, though this
  // race ended well before that.
  EXPECT_EQ(result.Durations.back(), 180'000);
}

TEST_F(RaceTest, AtTheTimeOutRacersRankByDistanceAndWhoeverGaveUpIsLast) {
  // The first bot stands furthest back but will finish, which puts it ahead of everyone. The
  // others follow by distance, 20 before 10, and the guest's 50 does not help after it gives up.
  Move(_host, {{_host.Id(), 10}, {_firstBot, 5}, {_secondBot, 20}});
  Move(_guest, {{_guest.Id(), 50}});
  Finish(_host, _firstBot);
  // Unlike a lost connection, this gives up the place for good: the lobby exists, but the guest
  // can no longer join it.
  EXPECT_EQ(_guest.AskUnwrapped<LongResponse>(Ops::UserChangeLobbyId, IntRequest{}).Value, 0);
  EXPECT_EQ(Join(_guest, _lobby).Result, OpResult::NoLobbyFound);

  const auto timer = TakeEvent<MatchTimerStartedPartyLobbyEvent>(_host, MatchTimerStarted);
  EXPECT_EQ(NextState(_host, 200), Finished);
  // The end may come from 0.1 seconds before to 1.1 seconds after the time the players were told.
  EXPECT_NEAR((engine::Clock::UtcNow() - timer.MatchTimeoutDate).TotalSeconds(), 0.5, 0.6);
  EXPECT_THAT(TakeResult(_host).Rankings,
              ElementsAre(_firstBot, _secondBot, _host.Id(), _guest.Id()));
  EXPECT_EQ(Stored(_guest).Profile.PvPScore, 0);
}

TEST_F(RaceTest, ARestartOfTheBackendEndsTheRace) {
  StopBackend();
  StartBackend();
  // Lobbies do not outlast the backend, so the account must not point to one that no longer
  // exists.
  EXPECT_EQ(LogInAgain(_host).AccountInfo.LobbyId, 0);
  EXPECT_EQ(Join(_host, _lobby).Result, OpResult::NoLobbyFound);
}

TEST(SpellTargetsTest, FollowTheCardAndThePositionsAndLeaveOutThoseWhoAreNotRacing) {
  using enum SpellPlayerAffection;
  using enum SpellEffectType;
  // Each stands at its id, and 3 and 5 are out of the race.
  std::vector<Racer> racers;
  // The order is mixed, so neighbours have to be found by position and not by their place in the
  // list.
  for (const int id : {7, 2, 4, 1, 5, 3, 6}) {
    racers.push_back({.Id = id, .Snapshot = {.CharacterPosition = {id, 0}}, .IsAway = id == 3});
    // Even a finish time of zero marks a racer as finished, so 5 must not be chosen.
    if (id == 5) racers.back().FinishTime = TimeSpan::Zero();
  }
  engine::Random random(1);
  const auto targets = [&](SpellEffectType effect, SpellPlayerAffection affection, UserId caster) {
    // The caster has to be among the racers, since the search result is dereferenced unchecked.
    return ChooseTargets({.EffectType = effect, .PlayerAffection = affection},
                         *std::ranges::find(racers, caster, &Racer::Id), racers, random);
  };
  // The nearest one ahead who still races: 5 has finished, so it is 6. Behind, 3 is away, so it is
  // 2.
  EXPECT_THAT(targets(Ice, Front, 4), ElementsAre(6));
  EXPECT_THAT(targets(Ice, Front, 7), ElementsAre());
  EXPECT_THAT(targets(Ice, Back, 4), ElementsAre(2));
  EXPECT_THAT(targets(Ice, BothSides, 4), UnorderedElementsAre(2, 6));
  // The last racer has nobody behind, so both sides shrink to the one ahead.
  EXPECT_THAT(targets(Ice, BothSides, 1), ElementsAre(2));
  EXPECT_THAT(targets(Ice, Opponents, 4), UnorderedElementsAre(1, 2, 6, 7));
  EXPECT_THAT(targets(Ice, Everybody, 4), UnorderedElementsAre(1, 2, 4, 6, 7));
  EXPECT_THAT(targets(Ice, Random, 4), ElementsAre(testing::AnyOf(1, 2, 6, 7)));
  // This effect falls on its caster, whatever the card says about whom it affects.
  EXPECT_THAT(targets(Ghost, Opponents, 4), ElementsAre(4));
  // Here the caster is spared even though the card names everybody.
  EXPECT_THAT(targets(SonicBlast, Everybody, 4), UnorderedElementsAre(1, 2, 6, 7));
  // An Ice card with the same aim finds no target from the lead, while this effect turns on its
  // caster.
  EXPECT_THAT(targets(Bats, Front, 7), ElementsAre(7));
}

}  // namespace
}  // namespace zubo::backend
