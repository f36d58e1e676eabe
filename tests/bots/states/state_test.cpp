#include "bots/actions/sweep_actions.h"
#include "bots/states/avoid_states.h"
#include "levels/bot_race.h"
#include "levels/level_source.h"
#include "models/catalogue/spell.h"
#include "race/hazards/sarkac_script.h"
#include "race/level_file/level_builder.h"
#include "race/online/multiplayer_controller.h"
#include "race/online/multiplayer_level_controller.h"
#include "race/zubo.h"
#include "server_client/client.h"
#include "server_client/lobby/party_lobby_client.h"
#include "spells/effects/bat_cluster.h"
#include "support/engine_test.h"

namespace zubo::ZuBoAI {
namespace {

using levels::BotRace;

class BotStateTest : public EngineTest {
 protected:
  BotStateTest() : _race(_clock, RiverLevel(), Entrants) {}

  static LevelDefinition RiverLevel() {
    return levels::ReadLevel(LevelId::Named("river/race_1").value());
  }

  MpBotCharacterController& Bot() { return _race.Bot(0); }
  std::string State() { return Bot().StateMachine().StateName(); }

  template <class State>
  State& Behaviour() {
    for (engine::StateBehaviour* behaviour : Bot().StateMachine().Behaviours()) {
      if (auto* found = dynamic_cast<State*>(behaviour); found && typeid(*found) == typeid(State)) {
        return *found;
      }
    }
    throw std::logic_error("no such state");
  }

  void RunUntilMoving() {
    for (int frame = 0; frame < 120 && State() != "Moving"; ++frame) _race.RunFrame();
    ASSERT_EQ(State(), "Moving");
  }

  static constexpr std::array Entrants{BotRace::Entrant{100, 1}};
  BotRace _race;
};

TEST_F(BotStateTest, TheIdleStateWaitsForPlayingAndThenForTheReflexDelay) {
  Bot().SetPvPStrength(0);
  Bot().RestartPlayer(true);
  Bot().StateMachine().SetBool("Playing", false);
  Bot().StateMachine().SetBool("BypassReflexDelay", true);
  for (int frame = 0; frame < 90; ++frame) _race.RunFrame();
  EXPECT_EQ(State(), "Idle");
  Bot().StateMachine().SetBool("Playing", true);
  _race.RunFrame();
  _race.RunFrame();
  EXPECT_EQ(State(), "Moving");

  // Without the bypass, the weakest wait up to 1.5 s; a reset in between leaves no stray "Next".
  Bot().ResetStateMachine(false);
  _race.RunFrame();
  _race.RunFrame();
  ASSERT_EQ(State(), "Idle");
  Bot().StateMachine().SetBool("Playing", false);
  Bot().ResetStateMachine(true);
  for (int frame = 0; frame < 120; ++frame) _race.RunFrame();
  EXPECT_EQ(State(), "Idle");
  Bot().StateMachine().SetBool("Playing", true);
  float waited = 0;
  while (State() == "Idle" && waited < 3) {
    _race.RunFrame();
    waited += Time::Delta();
  }
  EXPECT_LT(waited, 1.6f);
}

TEST_F(BotStateTest, ThinkTicksComeAtTheirDrawnIntervals) {
  RunUntilMoving();
  MovingState& moving = Behaviour<MovingState>();
  for (int draw = 0; draw < 50; ++draw) {
    moving.DrawNextThinkDuration();
    EXPECT_GE(moving.NextThinkDuration, 10 - 1e-3) << draw;
    EXPECT_LE(moving.NextThinkDuration, 90 + 1e-3) << draw;
  }
}

TEST_F(BotStateTest, TheNextWaypointEndsTheSegmentAroundX) {
  RunUntilMoving();
  const MovingState& moving = Behaviour<MovingState>();
  const std::vector<Vec2>& path = moving.CleanPath();
  ASSERT_GE(path.size(), 3);
  EXPECT_EQ(moving.NextWaypoint((path[0].x + path[1].x) / 2), path[1]);
  EXPECT_EQ(moving.NextWaypoint(path[1].x), path[0]);
  EXPECT_EQ(moving.NextWaypoint(path.back().x + 1), path[0]);
}

// Frames come more often than physics steps; one without a step must not read as a standstill,
// or a swinging bot would seem stuck and be made to let go.
TEST_F(BotStateTest, AFrameWithoutAStepIsNoStandstill) {
  RunUntilMoving();
  const MovingState& moving = Behaviour<MovingState>();
  int fastFrames = 0;
  for (int frame = 0; frame < 180; ++frame) {
    _race.RunFrame();
    if (Length(Bot().ActorRigidbody().Velocity) < 2 * moving.ConsiderStuckUnderSpeed) continue;
    ++fastFrames;
    EXPECT_GT(moving.LinearSpeed(), moving.ConsiderStuckUnderSpeed) << frame;
  }
  EXPECT_GT(fastFrames, 100);
}

TEST_F(BotStateTest, ComingAndGoingLeavesOneSubscriptionEach) {
  RunUntilMoving();
  const size_t before = PartyLobbyClient::BoxIndexReceived.SubscriberCount();
  for (int stay = 0; stay < 5; ++stay) {
    Bot().ResetStateMachine(false);
    RunUntilMoving();
  }
  EXPECT_EQ(PartyLobbyClient::BoxIndexReceived.SubscriberCount(), before);
  EXPECT_EQ(Bot().CollidedWithGround.SubscriberCount(), size_t{1} + 1);
}

// A bat and the copy of it that bots see lie at different depths under their swarm, and a bat
// without a swarm is passed over.
TEST_F(BotStateTest, TheForwardSweepFindsTheSwarmOfABatOrOfItsClone) {
  RunUntilMoving();
  MovingState& moving = Behaviour<MovingState>();
  const Vec2 p = Bot().Host().Position();
  Object& stray = Object::Create("Bat");
  stray.SetTag(Tags::BatSpell);
  stray.SetLayer(Layers::BatsLayer);
  stray.SetPosition(p + Vec2(3, 0));
  stray.Add<CircleCollider>(0.3f);
  // The flock has as many bats as the strongest bats spell of the catalogue sends.
  Client::GameConfig.Spells[SpellId::BatsEpic] = {
      .Id = SpellId::BatsEpic, .EffectType = SpellEffectType::Bats, .Effect = 10};
  Object& levels = ZuBo::Instance()->MultiplayerController->MultiplayerLevelController->Host();
  BatCluster& flock = BatCluster::Build(levels);
  flock.Host().SetPosition({p.x + 10, p.y - 1});
  for (const Handle<Object>& bat : flock.BatList) bat->SetActive(true);

  SweepForwardAction sweep;
  sweep.Act(moving);
  EXPECT_EQ(Bot().TargetBatCluster.Get(), &flock);

  Bot().TargetBatCluster = nullptr;
  Bot().SetIsGhost(false);
  for (const Handle<Object>& bat : flock.BatList) bat->Get<Collider>().SetEnabled(false);
  sweep.Act(moving);
  EXPECT_EQ(Bot().TargetBatCluster.Get(), &flock);
}

TEST_F(BotStateTest, APendulumsArcRunsFromOneEndOfItsSwingToTheOther) {
  const LevelDefinition swamp = levels::ReadLevel(LevelId::Named("swamp/race_1").value());
  Object& root = BuildLevel(swamp, nullptr);
  root.SetActive(true);
  auto* pendulum = root.FindInChildren<SarkacScript>();
  ASSERT_TRUE(pendulum);
  pendulum->RotationAngle = 30;
  AvoidPendulumState& avoid = Behaviour<AvoidPendulumState>();
  avoid.SetPendulum(pendulum);
  const std::vector<Vec2>& fan = avoid.ColliderVertices();
  ASSERT_EQ(fan.size(), 18);
  EXPECT_EQ(fan.front(), pendulum->Host().Position());
  EXPECT_NEAR(fan[1].x - avoid.Pivot.x, avoid.Radius * std::sin(30 * DegreesToRadians), 1e-4);
  EXPECT_NEAR(avoid.BottomExtreme.x, avoid.Pivot.x, 1e-4);
  EXPECT_NEAR(avoid.BottomExtreme.y, avoid.Pivot.y - avoid.Radius, 1e-4);
  EXPECT_LT(avoid.LeftMost.x, avoid.Pivot.x);
  EXPECT_GT(avoid.RightMost.x, avoid.Pivot.x);
  EXPECT_FALSE(avoid.ConnectedToCeiling);
}

// On the second river race a rock with a rounded top lies under the long ceiling, the gap
// between them hardly a racer's height. A throw from the rock's slope hangs the bot from the
// ceiling just ahead, on the short rope that the lift off the ground leaves, against the slope
// and short of the top. Made to let go, it must slide off the rock before it throws again; one
// that threw as it left the rock's edge was swung back on, and got past only where its think
// happened to come a few steps later. From anywhere on the slope it goes on.
class StandingBotTest : public EngineTest, public testing::WithParamInterface<float> {};

TEST_P(StandingBotTest, ABotStuckUnderALowCeilingGoesOn) {
  static constexpr std::array Entrants{BotRace::Entrant{100, 1}};
  BotRace race(_clock, levels::ReadLevel(LevelId::Named("river/race_2").value()), Entrants);
  MpBotCharacterController& bot = race.Bot(0);
  ASSERT_TRUE(RunUntil([&] { return bot.StateMachine().StateName() == "Moving"; }, 2));
  bot.Release();
  bot.ActorRigidbody().SetPosition({GetParam(), 5.21f});
  bot.ActorRigidbody().Velocity = {};
  // Past the rock's far end, at 134.25.
  EXPECT_TRUE(RunUntil([&] { return bot.Host().Position().x > 135; }, 10))
      << "stands at " << bot.Host().Position().x << ", " << bot.Host().Position().y;
}

INSTANTIATE_TEST_SUITE_P(OnTheSlope, StandingBotTest,
                         testing::Values(129.9f, 130.05f, 130.16f, 130.25f, 130.35f, 130.5f,
                                         130.7f));

}  // namespace
}  // namespace zubo::ZuBoAI
