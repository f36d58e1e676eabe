/*
 * Drives a racer through the simulated world and checks what its contacts lead to: deaths, ghost
 * passage, landing on a rope, the finish and the spell animation. A test places rocks or triggers,
 * launches the racer with a position and a velocity, runs the simulation and then reads the
 * racer's state. Deaths and finishes gather in fields of the shared fixture, so the tests check
 * their order and number as well as their cause.
 */
#include "engine/animation/state_machine.h"
#include "race/character/racer_animator.h"
#include "simulation/swing_fixture.h"

namespace zubo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using CharacterContactsTest = SwingFixture;

TEST_F(CharacterContactsTest, WhatKillsDependsOnTheTagTheSpeedAndTheRacer) {
  using enum DeathReason;
  struct Case {
    std::string_view Tag;
    float Speed;
    std::vector<DeathReason> Deaths;
    bool IsTrigger = false;
    // Gives the racer a status before the launch; by default it returns an empty hold and changes
    // nothing.
    std::function<StatusHold(RacerStatuses&)> Prepare = [](RacerStatuses&) { return StatusHold(); };
  };
  const auto holding = [](RacerStatus status) {
    return [status](RacerStatuses& statuses) { return statuses.Hold(status); };
  };
  const auto ghost = holding(RacerStatus::GhostSpellActive);
  const auto immortal = holding(RacerStatus::Immortal);
  const auto god = holding(RacerStatus::GodMode);
  const auto fragile = [](RacerStatuses& statuses) {
    return statuses.Scale(RacerEffect::Fragility, 0.1f);
  };
  // A block kills somewhere above speed 11, a pendulum above 4, and fragility scaled to 0.1 lets a
  // block kill at 2. The ghost spell helps against a pendulum and a solid Dead obstacle, but not
  // against a block or a Dead trigger. Danger and Dead both report Block as the reason. Fire kills
  // as a trigger and not as a solid. Water kills an immortal racer and spares one in god mode.
  const std::vector<Case> cases{
      {Tags::Block, 11, {}},
      {Tags::Block, 11.5f, {Block}},
      {Tags::Block, 60, {Block}},
      {Tags::Block, 2, {Block}, false, fragile},
      {Tags::Block, 12, {Block}, false, ghost},
      {Tags::Pendulum, 4, {}},
      {Tags::Pendulum, 4.5f, {Pendulum}},
      {Tags::Pendulum, 9, {}, false, ghost},
      {Tags::Dead, 2, {Block}},
      {Tags::Dead, 2, {}, false, ghost},
      {Tags::Dead, 2, {Block}, true, ghost},
      {Tags::Dead, 2, {}, false, immortal},
      {Tags::Danger, 2, {Block}},
      {Tags::Fire, 2, {}},
      {Tags::Fire, 60, {Fire}, true},
      {Tags::Water, 2, {Water}, false, immortal},
      {Tags::Water, 2, {}, false, god},
  };
  for (const Case& test : cases) {
    // Rebuilding the world empties the record of deaths and removes the previous rock, so no case
    // sees what another left.
    ResetEngine();
    BuildWorld();
    AddRock({1.5f, 0}, {0.2f, 4}, test.Tag).Get<Collider>().SetTrigger(test.IsTrigger);
    const StatusHold hold = test.Prepare(_racer->Statuses());
    Launch({0, 0}, {test.Speed, 0});
    // Long enough for the slowest case: at speed 2 the racer covers 1.6, and the rock's near face
    // is at 1.4.
    RunSeconds(0.8);
    EXPECT_EQ(_deaths, test.Deaths) << test.Tag << " at " << test.Speed;
  }
}

TEST_F(CharacterContactsTest, AGhostPassesThroughUntilItsNextTrigger) {
  // The rock spans x 1.5 to 2.5, and the banana beyond it starts at 6. Touching the rock as a
  // ghost turns it into a trigger; touching the banana ends the spell and makes the rock solid
  // again.
  const Collider& rock = AddRock({2, 0}, {1, 4}, Tags::Dead).Get<Collider>();
  AddTrigger("Banana", "", {{6, -1}, {7, 1}});
  const StatusHold ghost = _racer->Statuses().Hold(RacerStatus::GhostSpellActive);
  Launch({0, 0}, {5, 0});
  ASSERT_TRUE(RunUntil([&] { return rock.IsTrigger(); }, 1));
  // Restores the speed in case the contact took some of it. In 1.2 s the racer then covers 6
  // units, enough to reach the banana.
  Body().Velocity = {5, 0};
  RunSeconds(1.2);
  EXPECT_THAT(_deaths, IsEmpty());
  EXPECT_FALSE(rock.IsTrigger());
  EXPECT_FALSE(_racer->IsGhostSpellActive());
}

TEST_F(CharacterContactsTest, ADeathTellsWhereAndMayRestartTheRacerAtOnce) {
  std::vector<int> buckets;
  _racer->Died.Subscribe(Forever, [&](DeathReason, int bucket, PlayerControllerBase&) {
    buckets.push_back(bucket);
    // Restarts the racer from inside its own death notice, so the death must leave it standing at
    // the start and idle, not overwrite the restart.
    _racer->RestartPlayer(true);
  });
  for (const float x : {-45.f, 0.f}) {
    Launch({x, -5}, {0, -10});
    Body().GravityScale = 1;
    RunSeconds(0.5);
    EXPECT_NEAR(Distance(Body().Position(), {-28, -2}), 0, 0.05);
    EXPECT_TRUE(_racer->IsTouchingGround());
    EXPECT_EQ(_racer->CurrentCharacterState, CharacterState::Idle);
  }
  Launch({250, 0}, {});
  _racer->TimeIsUp();
  // The bucket tells how far along the level the racer died: x -45, behind the start, gives 0, x 0
  // gives 3 and x 250 gives 24.
  EXPECT_THAT(buckets, ElementsAre(0, 3, 24));
  EXPECT_THAT(_deaths, ElementsAre(DeathReason::Water, DeathReason::Water, DeathReason::Time));
}

TEST_F(CharacterContactsTest, ARacerThatLandsOnItsRopeLetsGoHalfASecondLater) {
  // The rock's top is at -0.8, close under the launch point, so the racer lands while still
  // holding its rope. It is still on the rope 0.4 s later and idle by 0.6 s.
  AddRock({2, -2.3f}, {8, 3});
  Launch({0, 0}, {});
  Body().GravityScale = 1;
  _racer->Pressed();
  ASSERT_TRUE(RunUntil([&] { return _racer->IsTouchingGround(); }, 1));
  RunSeconds(0.4);
  EXPECT_TRUE(_racer->IsOnRope());
  RunSeconds(0.2);
  EXPECT_EQ(_racer->CurrentCharacterState, CharacterState::Idle);
  EXPECT_TRUE(Rope().First);
}

// The order matters: arrival over the drop area, landing, then the walk. The rope is gone by the
// time the walk begins.
TEST_F(CharacterContactsTest, TheFinishTakesTheRopeLandsTheRacerAndWalksItOut) {
  std::vector<std::string> events;
  _racer->ArrivedDropArea.Subscribe(Forever, [&] { events.emplace_back("arrived"); });
  _racer->TargetReached.Subscribe(Forever, [&] { events.emplace_back("landed"); });
  Launch({EndX - 3, 2}, {18, 0});
  Body().GravityScale = 1;
  _racer->Pressed();
  ASSERT_TRUE(
      RunUntil([&] { return _racer->CurrentCharacterState == CharacterState::Walking; }, 3));
  EXPECT_FALSE(Rope().IsConnected());
  const float height = Body().Position().y;

  // Time running out after the finish must not kill. Freezing must hold the position exactly, and
  // the walk must go on after it at the same height.
  _racer->TimeIsUp();
  _racer->Freeze();
  const Vec2 paused = Body().Position();
  RunSeconds(0.5);
  EXPECT_EQ(Body().Position(), paused);
  _racer->Defreeze();

  ASSERT_TRUE(RunUntil([&] { return !_racer->IsWalking(); }, 5));
  EXPECT_NEAR(Body().Position().y, height, 0.02);
  EXPECT_EQ(_finishes, 1);
  EXPECT_THAT(events, ElementsAre("arrived", "landed"));
  EXPECT_THAT(_deaths, IsEmpty());

  _racer->RestartPlayer(true);
  RunSeconds(0.5);
  EXPECT_TRUE(_racer->IsTouchingGround());
  EXPECT_FALSE(_racer->IsInputBlocked());
}

// A racer that hits the finish from the side, 0.3 below its top, does not start to walk. One
// launched backwards from inside the drop area has its input blocked until it is put back, mortal,
// near EndX + 0.6.
TEST_F(CharacterContactsTest, TheSideOfTheFinishIsNoFinishAndLeavingTheDropAreaBackwardsRestarts) {
  Launch({EndX - 2, FinishY - 0.3f}, {5, 0});
  RunSeconds(1);
  EXPECT_FALSE(_racer->IsWalking());
  Launch({EndX + 2, 0}, {-5, 0});
  EXPECT_TRUE(_racer->IsInputBlocked());
  RunSeconds(1);
  EXPECT_FALSE(_racer->IsInputBlocked());
  EXPECT_TRUE(_racer->IsMortal());
  EXPECT_NEAR(Body().Position().x, EndX + 0.6, 0.2);
}

// While locked, the body layer stays Idle although Tumble is asked for, and the spell layer keeps
// Lightning even after the clip has run its full length. Once unlocked, a press changes the body
// within a frame.
TEST_F(CharacterContactsTest, ALockedSpellAnimationPlaysOverAStateThatCannotChange) {
  const StateMachine& animator = *_racer->ActorAnimator();
  _racer->SetSpellStateAndLockAnimator(CharacterState::Lightning);
  _racer->SetCurrentState(CharacterState::Tumble);
  RunSeconds(1.1);
  EXPECT_EQ(animator.StateName(RacerAnimator::BodyLayer), "Idle");
  EXPECT_EQ(animator.StateName(RacerAnimator::SpellLayer), "Lightning");
  EXPECT_GT(animator.NormalizedTime(RacerAnimator::SpellLayer), 1);
  _racer->SetSpellStateAndUnlockAnimator(CharacterState::Idle);
  _racer->Pressed();
  RunFrames();
  EXPECT_NE(animator.StateName(RacerAnimator::BodyLayer), "Idle");
  EXPECT_EQ(animator.StateName(RacerAnimator::SpellLayer), "NoSpell");
}

}  // namespace
}  // namespace zubo
