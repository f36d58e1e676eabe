/*
 * Seats online races from made-up lobbies and checks who gets which slot, who runs the bots, and
 * what changes as racers finish, leave, rejoin or look away. StartRace fills a lobby summary,
 * hands it to the client and starts the match, which seats the racers at once; the level comes
 * later, so tests that need it wait for it. After that the tests edit the same summary in place
 * and raise the events by hand, the summary first, so that a handler finds the lobby as it would
 * be by then.
 */
#include "race/online/multiplayer_controller.h"

#include "engine/render/screen.h"
#include "progression/party_lobby_controller.h"
#include "race/character/character_controller.h"
#include "race/online/mp_local_character_controller.h"
#include "race/online/multiplayer_level_controller.h"
#include "race/scenery/player_controller.h"
#include "server_client/lobby/lobby_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "support/main_scene_test.h"

namespace zubo {
namespace {

// An online race seated from a lobby that the test makes up, in the real main scene.
class MultiplayerControllerTest : public MainSceneTest {
 protected:
  void SetUp() override {
    Launch();
    RunSeconds(1);
  }

  static MultiplayerController& Match() { return *Scene().MultiplayerController; }

  // The local id gives the client's real profile, another id a made-up one, such as "racer11" for
  // 11. Two calls with one id must give equal entries, since a peer is later erased from the lobby
  // by value.
  static LobbyPeerSummary Member(int64_t userId) {
    if (userId == Client::PlayerProfile.UserId) return {Client::PlayerProfile};
    PlayerProfile profile;
    profile.UserId = userId;
    profile.UserName = fmt::format("racer{}", userId);
    return {profile, 50};
  }

  // The order of the peers matters: the first of them hosts the bots. The lobby has to be in place
  // before StartMatch, which seats the racers from it.
  void StartRace(const std::vector<int64_t>& peers, const std::vector<int64_t>& bots,
                 uint8_t mapIndex = 0) {
    auto summary = std::make_shared<PartyLobbySummary>();
    for (const int64_t id : peers) summary->LobbyPeers.push_back(Member(id));
    for (const int64_t id : bots) summary->LobbyBots.push_back(Member(id));
    summary->PartyLobbyState = PartyLobbyState::ReadyForChoosingSpells;
    summary->LeagueId = LeagueId::Amateur;
    summary->MapIndex = mapIndex;
    Client::PartyLobby = std::make_shared<PartyLobbyClient>(summary);
    Scene().ChangeGameType(GameType::Online);
    Match().StartMatch();
  }

  // Callers assert the result, because they go on to use the level controller, which is null until
  // then.
  [[nodiscard]] bool RunUntilLevelStarts() {
    return RunUntil([] { return Match().MultiplayerLevelController != nullptr; });
  }

  // Null for an id that has no seat. XOf and PutAt don't check for that, so they are for seated
  // racers only.
  static PlayerControllerBase* SlotOf(int64_t userId) {
    return Match().Players.ValueOr(userId, nullptr).Get();
  }

  static int64_t Local() { return Client::PlayerProfile.UserId; }

  static PartyLobbySummary& Summary() { return *Client::PartyLobby->LobbySummary; }

  static float XOf(int64_t userId) {
    return SlotOf(userId)->CharacterController->Host().Position().x;
  }

  static void PutAt(int64_t userId, float x) {
    SlotOf(userId)->CharacterController->ActorRigidbody().SetPosition({x, 0});
  }
};

TEST_F(MultiplayerControllerTest, ThePlayerAloneHostsTheBotsInTheBotSlots) {
  StartRace({Local()}, {11, 12, 13});
  EXPECT_TRUE(Match().IsHostingBots());
  EXPECT_EQ(SlotOf(Local()), Scene().Player1());
  // Bots take their slots in lobby order: 11 in Bots[0], 12 in Bots[1], 13 in Bots[2].
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(SlotOf(11 + static_cast<int64_t>(i)), Scene().Bots[i].Get());
  EXPECT_EQ(Match().PlayersStillPlaying, (std::vector<int64_t>{Local(), 11, 12, 13}));
}

TEST_F(MultiplayerControllerTest, APlayerWhoIsNotFirstFollowsTheBotsAsOpponents) {
  // The local player is second here, so 5001 hosts. The bot then takes an opponent's slot, the
  // next one after 5001's.
  StartRace({5001, Local()}, {11, 11});
  EXPECT_FALSE(Match().IsHostingBots());
  EXPECT_EQ(SlotOf(5001), Scene().Opponents[0].Get());
  EXPECT_EQ(SlotOf(11), Scene().Opponents[1].Get());
  // The bot that is named twice races once.
  EXPECT_EQ(Match().Players.size(), 3u);
}

TEST_F(MultiplayerControllerTest, AMapThatTheEpisodeLacksGivesItsFirstLevel) {
  StartRace({Local()}, {11, 12, 13}, 200);
  ASSERT_TRUE(RunUntilLevelStarts());
  EXPECT_EQ(Match().CurrentLevel, 0);
  EXPECT_TRUE(Match().MultiplayerLevelController->CurrentLevelData);
  TakeLog(LogChannel::Error);
}

TEST_F(MultiplayerControllerTest, TheRaceIsLivePlayUntilItsLevelIsPutAway) {
  StartRace({Local()}, {11, 12, 13});
  EXPECT_FALSE(Screen::ShowsLivePlay());
  ASSERT_TRUE(RunUntilLevelStarts());
  RunFrames();
  EXPECT_TRUE(Screen::ShowsLivePlay()) << "from the countdown on";
  // The local racer's own finish leaves the level up; hiding the level below is what ends live
  // play.
  PartyLobbyClient::PlayerFinishedMatch.Raise(Local());
  RunSeconds(2);
  EXPECT_TRUE(Screen::ShowsLivePlay()) << "the player watches the others";
  Match().MultiplayerLevelController->HideCurrentLevel();
  RunFrames();
  EXPECT_FALSE(Screen::ShowsLivePlay());
}

TEST_F(MultiplayerControllerTest, FinishesAndDeathsOfStrangersAreLoggedAndSkipped) {
  StartRace({Local()}, {11, 12, 13});
  ASSERT_TRUE(RunUntilLevelStarts());
  QenLog::IsDebugModeOn = true;
  int finishes = 0;
  MultiplayerController::RacerFinished.Subscribe(Forever, [&](int64_t) { ++finishes; });

  PartyLobbyClient::PlayerFinishedMatch.Raise(4242);
  PartyLobbyClient::PlayerDied.Raise(4242, DeathReason::Fire);
  EXPECT_EQ(finishes, 0);
  // The sound director finds no such racer either.
  const std::string stranger = "[MultiplayerController] : Players does NOT contain userId: 4242";
  // The whole list is compared, so the order of the messages counts and a fourth error would fail
  // the test.
  EXPECT_EQ(TakeLog(LogChannel::Error),
            (std::vector<std::string>{stranger, "[SoundController] : playerController is NULL!",
                                      stranger}));

  // Bot 12 has a seat, so its finish is passed on, and it alone leaves the list of those still
  // playing.
  PartyLobbyClient::PlayerFinishedMatch.Raise(12);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(Match().PlayersStillPlaying, (std::vector<int64_t>{Local(), 11, 13}));
}

TEST_F(MultiplayerControllerTest, WhenTheHostLeavesTheNextPeerGoesOnWithTheBots) {
  StartRace({5001, Local()}, {11, 12});
  ASSERT_TRUE(RunUntilLevelStarts());
  Summary().PartyLobbyState = PartyLobbyState::Playing;
  // A place that can be recognised: the bot changes slots twice below, from opponent to bot and
  // back, and has to be at x 12.5 after each change.
  PutAt(11, 12.5f);
  RunFrames(2);

  // The lobby client has taken the leaver out already.
  std::erase(Summary().LobbyPeers, Member(5001));
  // With 5001 erased the local player is first in the lobby, which makes this client the host.
  LobbyClient::PlayerLeft.Raise(5001, true);
  EXPECT_TRUE(Match().IsHostingBots());
  EXPECT_EQ(SlotOf(11), Scene().Bots[0].Get());
  EXPECT_EQ(SlotOf(12), Scene().Bots[1].Get());
  EXPECT_NEAR(XOf(11), 12.5f, 0.01f);

  // Back among others, this client gives up the bots that still race.
  Summary().LobbyPeers.insert(Summary().LobbyPeers.begin(), Member(5002));
  // Bot 12 has finished, so it is not handed over: it stays in Bots[1] while 11 becomes an
  // opponent again.
  Summary().FinishedPlayers = {12};
  Scene().PartyLobbyController->LocalPlayerRejoinedToMatch.Raise();
  EXPECT_FALSE(Match().IsHostingBots());
  // The cast gives null for a slot of another kind as well as for no slot, so either one fails the
  // check without a crash.
  EXPECT_TRUE(dynamic_cast<OpponentController*>(SlotOf(11)));
  EXPECT_EQ(SlotOf(12), Scene().Bots[1].Get());
  EXPECT_TRUE(dynamic_cast<OpponentController*>(SlotOf(5002)));
  EXPECT_NEAR(XOf(11), 12.5f, 0.01f);
}

// The lobby took no note of the short absence, so the others never took the bots over.
TEST_F(MultiplayerControllerTest, AHostWhoRejoinsStillFirstKeepsTheBots) {
  StartRace({Local()}, {11, 12});
  ASSERT_TRUE(RunUntilLevelStarts());
  Summary().PartyLobbyState = PartyLobbyState::Playing;
  // Added at the end, the newcomer leaves the local player first, and so still the host after the
  // rejoin. In the test above, 5002 went in at the front and took the bots away.
  Summary().LobbyPeers.push_back(Member(5001));
  LobbyClient::PlayerJoined.Raise(Summary().LobbyPeers.back());

  Scene().PartyLobbyController->LocalPlayerRejoinedToMatch.Raise();
  EXPECT_TRUE(Match().IsHostingBots());
  EXPECT_EQ(SlotOf(11), Scene().Bots[0].Get());
  EXPECT_EQ(SlotOf(12), Scene().Bots[1].Get());
}

TEST_F(MultiplayerControllerTest, OnlyALongAbsenceScattersTheBotsThatStillRace) {
  StartRace({Local()}, {11, 12, 13});
  ASSERT_TRUE(RunUntilLevelStarts());
  Summary().PartyLobbyState = PartyLobbyState::Playing;
  Summary().FinishedPlayers = {13};
  RunFrames(2);
  // The x of bot 11 serves as the start of all three, which works while they stand within 0.5 of
  // each other.
  const float start = XOf(11);

  ZuBo::GameFocusChanged.Raise(true, 2);
  RunFrames(2);
  for (const int64_t bot : {11, 12, 13}) EXPECT_NEAR(XOf(bot), start, 0.5f) << bot;

  // An absence of 2 moved nobody. At 3, bots 11 and 12 jump more than 2 ahead, while 13, listed as
  // finished, stays where it was.
  ZuBo::GameFocusChanged.Raise(true, 3);
  RunFrames(2);
  EXPECT_GT(XOf(11), start + 2);
  EXPECT_GT(XOf(12), start + 2);
  EXPECT_NEAR(XOf(13), start, 0.5f);
}

TEST_F(MultiplayerControllerTest, OnlyTheFirstSnapshotLetsALatePlayerInBubbled) {
  StartRace({Local()}, {11, 12, 13});
  ASSERT_TRUE(RunUntilLevelStarts());
  // A cast to a reference throws if the character is of another type, so the test stops here and
  // doesn't go on with a null.
  auto& local =
      dynamic_cast<MultiplayerCharacterController&>(*Scene().Player1()->CharacterController);

  // No spell popup is open, so the race was already on.
  MpLocalCharacterController::FirstSnapshotReceived.Raise(PlayerSnapshot{});
  EXPECT_TRUE(local.LeftMatch);
  EXPECT_TRUE(local.IsCharacterFrozen());

  // Both marks of the first snapshot are undone by hand; otherwise the checks after the second
  // could not tell a new freeze from the old one.
  local.LeftMatch = false;
  local.Defreeze();
  MpLocalCharacterController::FirstSnapshotReceived.Raise(PlayerSnapshot{});
  EXPECT_FALSE(local.LeftMatch);
  EXPECT_FALSE(local.IsCharacterFrozen());
}

}  // namespace
}  // namespace zubo
