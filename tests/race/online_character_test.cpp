/*
 * Puts the local player's racer through an online race against a scripted server: its ghost,
 * snapshots, a lost connection, death, finish and a spell box. The fixture logs in and sets up the
 * lobby and the ZuBo root before it builds the level, the slot and the character, and then starts
 * the race. Tests act on the racer directly or raise the client's events, run frames, and read
 * either the racer's state or, through TakeActions, the requests that reached the server.
 */
#include "engine/animation/skeleton_animation.h"
#include "models/messages/message_types.h"
#include "progression/party_lobby_controller.h"
#include "race/character/death_effect.h"
#include "race/character/racer_builder.h"
#include "race/character/rope_controller.h"
#include "race/level_file/level_builder.h"
#include "race/online/mp_local_character_controller.h"
#include "race/spell_boxes/multiplayer_spell_box.h"
#include "race/sync/synced_character_controller.h"
#include "race/zubo.h"
#include "server_client/lobby/party_lobby_client.h"
#include "support/scripted_client_test.h"

namespace zubo {
namespace {

using Actions = std::vector<LobbyAction>;

// The local player, third in a lobby, at the start of a race.
class OnlineCharacterTest : public ScriptedClientTest {
 protected:
  OnlineCharacterTest() {
    LogIn();
    auto summary = std::make_shared<PartyLobbySummary>();
    summary->LobbyPeers = {{ProfileOf(1002)}, {ProfileOf(1001)}, {ProfileOf(PlayerId)}};
    Client::PartyLobby = std::make_shared<PartyLobbyClient>(summary);
    auto& root = Object::Create("ZuBo").Add<ZuBo>();
    // The rejoin event belongs to this controller, and Rejoin finds it through ZuBo::Instance().
    root.PartyLobbyController = root.Host().Add<PartyLobbyController>();

    LevelDefinition level;
    level.Id.Kind = LevelKind::Race;
    level.Start = {{-36, LevelSpace::WaterY}, {LevelSpace::StartEdge, LevelSpace::StartTop}};
    level.Finish = {{100, LevelSpace::WaterY}, {150, -5}};
    BuildLevel(level, nullptr).SetActive(true);

    _slot = BuildRacerSlot<PlayerController>("Player", LocalRacerSlot);
    _racer = AttachCharacter<MpLocalCharacterController>(*_slot);
    _slot->Initialize(Client::PlayerProfile);
    StartRace();
  }

  // Also starts a second race in the same slot, once DisablePlayer has ended the first.
  void StartRace() {
    _slot->EnablePlayer();
    _racer->RestartPlayer(true);
    _racer->PrepareForLevel();
    RunFrames(3);
  }

  static void Rejoin() {
    ZuBo::Instance()->PartyLobbyController->LocalPlayerRejoinedToMatch.Raise();
  }

  // Frames run first so that requests just made can arrive. The bodies are taken off the server,
  // so a later call returns only what came since; the first byte of each is its action.
  Actions TakeActions() {
    RunFrames(3);
    Actions actions;
    for (const auto& body : _server->TakeBodies(ClientGameOps::LobbyRequest)) {
      actions.push_back(static_cast<LobbyAction>(body.at(0)));
    }
    return actions;
  }

  Handle<PlayerController> _slot;
  Handle<MpLocalCharacterController> _racer;
};

TEST_F(OnlineCharacterTest, TheGhostIsWhatIsSeenAndKeepsToTheBody) {
  // Both handles are taken now, because the slot's animator is the ghost's during the race and the
  // racer's own again after DisablePlayer.
  const Handle<SkeletonAnimation> own = _racer->RopeController()->SkeletonAnimator;
  const Handle<SyncedCharacterController> ghost = _racer->GhostCharacterController;
  EXPECT_FALSE(own->IsVisible);
  EXPECT_TRUE(_slot->SkeletonAnimator->Host().IsWithin(ghost->Host()));
  EXPECT_TRUE(_slot->PlayerIndicator->IsActive());
  EXPECT_NEAR(_racer->Host().Position().x, -28 + 0.0012, 1e-5);

  _racer->Pressed();
  for (int frame = 0; frame < 45; ++frame) {
    RunFrames();
    ASSERT_LT(Distance(ghost->Host().DrawPosition(), _racer->Host().DrawPosition()), 0.01) << frame;
  }
  // The start is near x -28, so the ghost has moved more than 2 ahead: it kept close to a body in
  // motion, not to one at rest.
  EXPECT_GT(ghost->Host().Position().x, -26);
  EXPECT_LT(Distance(ghost->RopeController()->LastContactPoint,
                     _racer->RopeController()->LastContactPoint),
            0.5);
  _racer->Release();
  RunFrames();
  EXPECT_FALSE(ghost->RopeController()->IsConnected());

  _slot->DisablePlayer();
  RunFrames();
  // The ghost is destroyed with the race, which its handle shows by turning false.
  EXPECT_FALSE(ghost);
  EXPECT_TRUE(own->IsVisible);
  EXPECT_EQ(_slot->SkeletonAnimator, own);
}

TEST_F(OnlineCharacterTest, OnlyTheFirstSnapshotFromTheServerPlacesThePlayer) {
  int firsts = 0;
  MpLocalCharacterController::FirstSnapshotReceived.Subscribe(Forever, [&] { ++firsts; });
  // The snapshot of 1001 is another racer's and moves nothing here, the player's first puts the
  // racer at 10, and the second, at 20, is passed over.
  for (const auto& [userId, x] :
       {std::pair{int64_t{1001}, 5.f}, {PlayerId, 10.f}, {PlayerId, 20.f}}) {
    PartyLobbyClient::PlayerSnapshotsReceived.Raise({{userId, {.CharacterPosition = {x, 0}}}});
    RunFrames(3);
  }
  EXPECT_EQ(firsts, 1);
  EXPECT_EQ(_racer->Host().Position(), Vec2(10, 0));
  EXPECT_EQ(_racer->Transform().Position(), Vec2(10, 0));
}

TEST_F(OnlineCharacterTest, ALostConnectionHoldsThePlayerUntilAPressAfterTheRejoin) {
  _racer->Pressed();
  RunSeconds(0.3);
  Game().DisconnectFromServer(false);
  RunFrames(3);
  // A press while the connection is gone must not free the racer, and neither must the rejoin by
  // itself; only the press after it does.
  _racer->Pressed();
  EXPECT_TRUE(_racer->IsCharacterFrozen() && _racer->IsBubbledUp());

  Rejoin();
  EXPECT_TRUE(_racer->IsCharacterFrozen());
  _racer->Pressed();
  EXPECT_FALSE(_racer->IsCharacterFrozen() || _racer->IsBubbledUp());
}

TEST_F(OnlineCharacterTest, ARejoinRepeatsTheFinishOfThisRaceOnly) {
  _racer->Die(DeathReason::Fire, false);
  _racer->FreezeCharacterOnFinish();
  Rejoin();
  EXPECT_EQ(TakeActions(), (Actions{LobbyAction::Died, LobbyAction::FinishMatch}));

  // The first race's actions have been taken, so the list below holds just what the new race and
  // its rejoin send: nothing, as the old finish is forgotten.
  _slot->DisablePlayer();
  StartRace();
  Rejoin();
  EXPECT_EQ(TakeActions(), Actions{});
}

// In a race the racer is put back at its start before the death is told, and what it leaves
// still marks where it died.
TEST_F(OnlineCharacterTest, ADeathLeavesItsMarkWhereTheRacerDiedNotAtTheStart) {
  // The site is 16 from the start at about -28, so a piece left at the start would miss the 0.5
  // allowed below by far.
  const Vec2 site{-12, 2};
  _racer->Host().SetPosition(site);
  RunFrames(1);
  _racer->Die(DeathReason::Block, true);
  // No frame runs between the death and this check: the racer is back at its start as soon as Die
  // returns.
  EXPECT_NEAR(_racer->Host().Position().x, -28 + 0.0012, 1e-5);
  int pieces = 0;
  for (const Object* root : Object::Roots()) {
    if (root->Name() != DeathEffect::PieceName) continue;
    ++pieces;
    EXPECT_LT(Distance(root->Position(), site), 0.5f);
  }
  // Without the count, a death that left no pieces would pass the loop unnoticed.
  EXPECT_GT(pieces, 0);
}

TEST_F(OnlineCharacterTest, ARaceBoxReportsATouchAndWaitsForTheServer) {
  MultiplayerSpellBox& box = MultiplayerSpellBox::Build(nullptr);
  // The box appears at the racer's start, so they touch without a move.
  box.AppearAt(-28, -2, 4);
  RunFrames(3);
  // Six frames pass in touch, three above and three in TakeActions, yet the box is asked for once.
  EXPECT_EQ(TakeActions(), Actions{LobbyAction::CollectSpellBox});
  EXPECT_TRUE(box.Host().IsActive());
  box.GetCollected();
  EXPECT_FALSE(box.Host().IsActive());
}

}  // namespace
}  // namespace zubo
