#include "bots/actions/swing_actions.h"

#include "bots/mp_bot_character_controller.h"
#include "bots/states/moving_state.h"
#include "levels/bot_race.h"
#include "levels/level_source.h"
#include "race/character/rope_controller.h"
#include "support/engine_test.h"

namespace zubo::ZuBoAI {
namespace {

using levels::BotRace;

class SwingActionTest : public EngineTest {
 protected:
  SwingActionTest() : _race(_clock, RiverLevel(), Entrants) {}

  static LevelDefinition RiverLevel() {
    return levels::ReadLevel(LevelId::Named("river/race_1").value());
  }

  MpBotCharacterController& Bot() { return _race.Bot(0); }

  // The bot swings in its moving state; it throws and lets go of nothing more.
  MovingState& SwingingBot() {
    for (int frame = 0; frame < 240 && !IsSwinging(); ++frame) _race.RunFrame();
    EXPECT_TRUE(IsSwinging());
    Bot().MinimumRopeActionInterval = 1e9f;
    return *dynamic_cast<MovingState*>(Bot().StateMachine().Behaviours().at(1));
  }

  bool IsSwinging() {
    return Bot().StateMachine().StateName() == "Moving" && Bot().IsOnRope() &&
           Bot().RopeController()->IsConnected() && !Bot().IsTouchingGround();
  }

  static constexpr std::array Entrants{BotRace::Entrant{100, 1}};
  BotRace _race;
};

// A target high above is steered to by the time that the horizontal speed takes to reach it. A
// bot that does not move across never gets there, whichever the sign of its zero.
TEST_F(SwingActionTest, ABotThatStandsStillAcrossSteersByNothing) {
  MovingState& moving = SwingingBot();
  for (const float still : {0.f, -0.f}) {
    Bot().ActorRigidbody().Velocity = {still, 0};
    moving.TargetPosition = Bot().Host().Position() + Vec2(3, 3);
    moving.IsCurrentTrajectoryClean = false;
    moving.SetVerticalSpeed(1);
    BasicSwingAction().Act(moving);
    EXPECT_EQ(moving.NextCollisionETA, Infinity) << still;
    EXPECT_EQ(moving.VerticalSpeed(), 0) << still;
  }
}

}  // namespace
}  // namespace zubo::ZuBoAI
