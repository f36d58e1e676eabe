/*
 * Runs spells in an online race by raising the lobby's SpellUsed event and checks what this client
 * shows and does. The fixture's constructor builds the lobby, starts the match and waits for the
 * level before it subscribes to the racers, because they are looked up by user id among the
 * match's players. Outcomes are read from the recorded effects and deaths and from the spell
 * copies attached to the camera and the racers. The guest variant repeats some casts on bots that
 * this client does not drive.
 */
#include "engine/animation/state_machine.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "race/character/character_controller.h"
#include "race/character/racer_animator.h"
#include "race/level/level_data.h"
#include "race/online/multiplayer_character_controller.h"
#include "race/online/multiplayer_controller.h"
#include "race/online/multiplayer_level_controller.h"
#include "race/scenery/follow_camera.h"
#include "race/scenery/player_controller.h"
#include "server_client/lobby/lobby_client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "spells/effects/bat_cluster.h"
#include "spells/effects/bats_spell.h"
#include "spells/effects/drunk_spell.h"
#include "spells/effects/lightning_spell.h"
#include "spells/effects/sonic_blast_spell.h"
#include "spells/spell_controller.h"
#include "support/main_scene_test.h"

namespace zubo {
namespace {

using enum SpellId;
using testing::ElementsAre;

// The ids are keys into the match's players, so they must differ from each other and from the
// local player's id.
constexpr int64_t FirstBot = 9001;
constexpr int64_t SecondBot = 9002;

constexpr int64_t Host = 1001;

// An online race of the local player and two bots, on the episode's first level. The local player
// hosts it, and so drives the bots, unless another player does.
class OnlineSpellsTest : public MainSceneTest {
 protected:
  explicit OnlineSpellsTest(bool isHost = true) {
    Launch();
    EnsurePanel(ContentType::MultiplayerGamePanel);
    auto summary = std::make_shared<PartyLobbySummary>();
    // The other player is listed ahead of the local one. This entry is the only thing that sets a
    // guest's lobby apart from a host's.
    if (!isHost) summary->LobbyPeers.push_back({{.UserId = Host, .UserName = "Host", .Level = 1}});
    summary->LobbyPeers.push_back({Client::PlayerProfile});
    for (const int64_t bot : {FirstBot, SecondBot}) {
      summary->LobbyBots.push_back(
          {{.UserId = bot, .UserName = fmt::format("Bot{}", bot), .Level = 1}});
    }
    summary->PartyLobbyState = PartyLobbyState::Playing;
    Client::PartyLobby = std::make_shared<PartyLobbyClient>(summary);
    Scene().ChangeGameType(GameType::Online);
    Match().StartMatch();
    // GoogleTest's ASSERT macros return from the function and cannot be used in a constructor, so
    // a level that fails to start is reported by throwing.
    if (!RunUntil([] { return static_cast<bool>(Match().MultiplayerLevelController); })) {
      throw std::runtime_error("No race level started");
    }
    LobbyClient::LobbyStatusChanged.Raise(PartyLobbyState::Playing);
    RunSeconds(1);
    SpellController::EffectedFromSpell.Subscribe(
        Forever,
        [this](int64_t, SpellId, int64_t affected, Object*) { _effects.push_back(affected); });
    // Needs the players to exist already, hence after the wait for the level.
    for (const int64_t id : Everyone()) {
      Racer(id).Died.Subscribe(Forever, [this, id](DeathReason, int, auto&) { ++_deaths[id]; });
    }
  }

  static int64_t PlayerId() { return Client::PlayerProfile.UserId; }
  // Leaves out Host, the extra player of the guest tests, so neither Copies nor _deaths covers
  // that racer.
  static std::vector<int64_t> Everyone() { return {PlayerId(), FirstBot, SecondBot}; }
  static void Place(int64_t userId, Vec2 position) {
    Racer(userId).Host().SetPosition(position);
    // Without this reset, a push from an earlier case would carry over into the next measurement.
    Racer(userId).ActorRigidbody().Velocity = {};
  }
  static Object& Camera() { return Scene().PlayerCamera->Host(); }
  static bool IsSwaying() {
    const auto* sway = Camera().Find<SwayFilter>();
    return sway && sway->IsEnabled();
  }
  // Counts the copies of one spell below the camera and below the racers in Everyone. A copy
  // attached anywhere else is not seen.
  template <class Spell>
  static size_t Copies() {
    size_t count = Camera().FindAllInChildren<Spell>().size();
    for (const int64_t id : Everyone()) {
      count += Racer(id).Transform().FindAllInChildren<Spell>().size();
    }
    return count;
  }

  static MultiplayerController& Match() { return *Scene().MultiplayerController; }
  static CharacterController& Racer(int64_t userId) {
    return *Match().Players.At(userId)->CharacterController;
  }

  // As the server sends it back to every client of the lobby.
  void Cast(int64_t sender, SpellId spell, std::vector<int64_t> targets, double thenWait = 0.1) {
    // Hands over the catalogue's own entry, so a test that waits for a spell's Duration reads the
    // same data as the cast.
    PartyLobbyClient::SpellUsed.Raise(sender, Client::GameConfig.Spells.At(spell), targets);
    RunSeconds(thenWait);
  }

  // The affected users of `EffectedFromSpell`, in order.
  std::vector<int64_t> _effects;
  std::map<int64_t, int> _deaths;
};

TEST_F(OnlineSpellsTest, ASonicBlastPushesTheNearRivalAwayAndShowsOnTheCaster) {
  struct Case {
    Vec2 Offset;
    bool IsShielded;
    float PushX;
  };
  // In range, out of range, and in range but shielded: only the first may be pushed.
  const Case cases[] = {{{3, 0}, false, 18}, {{13, 0}, false, 0}, {{3, 0}, true, 0}};
  for (const auto& [offset, isShielded, pushX] : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", offset.x, offset.y, isShielded));
    Place(PlayerId(), {-34, -2});
    Place(FirstBot, Vec2(-34, -2) + offset);
    StatusHold shield;
    if (isShielded) shield = Racer(FirstBot).Statuses().Hold(RacerStatus::Shielded);
    _effects.clear();
    Cast(PlayerId(), SonicBlastEpic, {FirstBot}, 0);
    // Checked before a frame has run: there are two copies at first, and one is left three frames
    // later.
    EXPECT_EQ(Copies<SonicBlastSpell>(), 2U);
    RunFrames(3);

    // A push of 18 passes between 16.5 and 19.5; the other two cases must stay within 1.5 of rest.
    EXPECT_NEAR(Racer(FirstBot).ActorRigidbody().Velocity.x, pushX, 1.5f);
    EXPECT_EQ(Copies<SonicBlastSpell>(), 1U);
    // The caster is the one reported as affected, not the target, even when the blast moves
    // nobody.
    EXPECT_THAT(_effects, ElementsAre(PlayerId()));
    RunSeconds(0.12);
    if (pushX > 0) Screenshot("online_sonic_blast");
    RunSeconds(0.5);
    EXPECT_EQ(Copies<SonicBlastSpell>(), 0U);
    EXPECT_EQ(Object::FindByName("Blast"), nullptr);
  }
}

TEST_F(OnlineSpellsTest, LightningStrikesTheTargetsInTurnAndKillsThoseDrivenHere) {
  std::vector<std::pair<double, int64_t>> strikes;
  LightningSpell::LightningStruck.Subscribe(Forever, [&](Object& bolt) {
    for (const int64_t id : Everyone()) {
      // The event passes only the bolt, so the racer it hit is found by whose transform the bolt
      // sits under.
      if (bolt.IsWithin(Racer(id).Transform())) strikes.emplace_back(Time::RealSeconds(), id);
    }
  });
  const double cast = Time::RealSeconds();
  // SecondBot is named twice on purpose and must be struck, and die, twice.
  Cast(FirstBot, LightningEpic, {SecondBot, PlayerId(), SecondBot}, 0);
  RunSeconds(1.1);
  Screenshot("online_lightning");
  RunSeconds(2);
  ASSERT_EQ(strikes.size(), 3U);
  for (size_t i = 0; i < strikes.size(); ++i) {
    // SecondBot comes first in the list and is due one second after the cast, both times; the
    // player, second in the list, follows at 1.5.
    const double expected = 1 + (strikes[i].second == SecondBot ? 0 : 0.5);
    EXPECT_NEAR(strikes[i].first - cast, expected, 0.1) << i;
  }
  EXPECT_EQ(_deaths[SecondBot], 2);
  EXPECT_EQ(_deaths[PlayerId()], 1);
  EXPECT_EQ(Copies<LightningSpell>(), 0U);
}

// The same race with another player ahead in the lobby, so that the bots are driven elsewhere.
class GuestSpellsTest : public OnlineSpellsTest {
 protected:
  GuestSpellsTest() : OnlineSpellsTest(false) {}
};

TEST_F(GuestSpellsTest, LightningOnARacerDrivenElsewhereOnlyShowsTheStrike) {
  // The test would prove nothing if this client drove the bot, so that is ruled out first.
  ASSERT_FALSE(dynamic_cast<MultiplayerCharacterController&>(Racer(FirstBot)).IsLocalPlayer());
  int strikes = 0;
  LightningSpell::LightningStruck.Subscribe(Forever, [&](Object&) { ++strikes; });
  Cast(Host, LightningCommon, {FirstBot}, 3);
  // The bolt is seen here once, but the death and the stun belong to the client that drives the
  // bot.
  EXPECT_EQ(strikes, 1);
  EXPECT_TRUE(_deaths.empty());
  EXPECT_EQ(Racer(FirstBot).WalkingSpeed(), CharacterController::RestingWalkingSpeed);
  EXPECT_FALSE(Racer(FirstBot).LockAnimatorForSpell());
  EXPECT_EQ(Copies<LightningSpell>(), 0U);
}

// The copy that a second ice replaces is cleaned up at the end of a later frame, when the new
// one already stands in its place; the strike must still find the racer iced.
TEST_F(GuestSpellsTest, LightningOnARenewedIceLeavesTheRacerIced) {
  Place(Host, {-30, -2});
  Place(FirstBot, {-27, -2});
  for (int cast = 0; cast < 2; ++cast) {
    Cast(Host, IceEpic, {FirstBot}, 0);
    // The block has to appear and then vanish for the ice to have arrived. Waiting only for its
    // absence would succeed before it had been launched.
    ASSERT_TRUE(RunUntil([] { return Object::FindByName("IceBlock") != nullptr; }));
    ASSERT_TRUE(RunUntil([] { return Object::FindByName("IceBlock") == nullptr; }));
    RunSeconds(0.5);
  }
  Cast(Host, LightningCommon, {FirstBot}, 3);
  CharacterController& bot = Racer(FirstBot);
  // After the lightning the animator must be back in the ice state, and the slowdown must still
  // hold.
  EXPECT_EQ(bot.ActorAnimator()->GetInteger(RacerAnimator::SpellState),
            static_cast<int>(CharacterState::Ice));
  EXPECT_EQ(bot.HorizontalSpeedMultiplier(), 0.5f);
}

TEST_F(OnlineSpellsTest, TheDrunkViewIsEveryClientsButTheCastersAndEndsForOneShieldedTarget) {
  Cast(PlayerId(), DrunkEpic, {FirstBot, SecondBot});
  EXPECT_EQ(Copies<DrunkSpell>(), 0U);
  EXPECT_FALSE(IsSwaying());
  EXPECT_THAT(_effects, ElementsAre(FirstBot, SecondBot));

  // Aimed at a bot, it still sways the view of this client, whose player it does not name.
  _effects.clear();
  Cast(FirstBot, DrunkEpic, {SecondBot});
  EXPECT_TRUE(IsSwaying());
  EXPECT_THAT(_effects, ElementsAre(SecondBot));
  // Cast has already waited 0.1 seconds, so the check falls that much after the end.
  RunSeconds(Client::GameConfig.Spells.At(DrunkEpic).Duration);
  EXPECT_FALSE(IsSwaying());
  EXPECT_EQ(Copies<DrunkSpell>(), 0U);

  const StatusHold shield = Racer(SecondBot).Statuses().Hold(RacerStatus::Shielded);
  // The player is named too and has no shield, yet the single shielded target is enough to keep
  // the view still.
  Cast(FirstBot, DrunkEpic, {PlayerId(), SecondBot});
  EXPECT_FALSE(IsSwaying());
  EXPECT_EQ(Copies<DrunkSpell>(), 0U);
}

TEST_F(OnlineSpellsTest, AnIceBlockFliesFromTheCasterAndSlowsTheTargetOnArrival) {
  Place(FirstBot, {-35, -2});
  Place(PlayerId(), {-27.5f, -2});
  // A racer who has left is skipped.
  Cast(FirstBot, IceEpic, {4242, PlayerId()}, 0);
  ASSERT_TRUE(RunUntil([] { return Object::FindByName("IceBlock") != nullptr; }));
  RunFrames(3);
  // The slowdown must wait for the block: while it is in the air the target still moves at full
  // speed.
  EXPECT_EQ(Racer(PlayerId()).HorizontalSpeedMultiplier(), 1);
  Screenshot("online_ice_flight");
  ASSERT_TRUE(RunUntil([] { return Object::FindByName("IceBlock") == nullptr; }));
  // The slowdown is checked one frame after the block has gone.
  RunFrames();
  EXPECT_EQ(Racer(PlayerId()).HorizontalSpeedMultiplier(), 0.5f);
  // The unknown 4242 must leave no entry and must not keep the next target from being hit.
  EXPECT_THAT(_effects, ElementsAre(PlayerId()));
  RunSeconds(Client::GameConfig.Spells.At(IceEpic).Duration + 0.5);
  EXPECT_EQ(Racer(PlayerId()).HorizontalSpeedMultiplier(), 1);
  EXPECT_EQ(Object::FindByName("IceMuzzle"), nullptr);
  EXPECT_EQ(Object::FindByName("IceBurst"), nullptr);
}

TEST_F(OnlineSpellsTest, OneFlockOfBatsCrossesTheWholeLevelFromTheCaster) {
  Cast(FirstBot, BatsRare, {PlayerId(), SecondBot}, 1.1);
  // Two targets are named, but only one copy may exist, and the next line places it on the caster.
  EXPECT_EQ(Copies<BatsSpell>(), 1U);
  EXPECT_EQ(Racer(FirstBot).Transform().FindAllInChildren<BatsSpell>().size(), 1U);
  const auto* flock = Object::FindInScene<BatCluster>();
  ASSERT_NE(flock, nullptr);
  const MultiplayerLevelData& level = *Match().MultiplayerLevelController->CurrentLevelData;
  // The flock is measured against the end of the level, not against a racer as in the campaign,
  // where it appears 10 units ahead.
  EXPECT_NEAR(flock->Host().Position().x, level.EndPointPosition().x, 1);
  const auto flying =
      std::ranges::count_if(flock->BatList, [](auto& bat) { return bat->IsActive(); });
  EXPECT_EQ(flying, Client::GameConfig.Spells.At(BatsRare).Effect);
}

}  // namespace
}  // namespace zubo
