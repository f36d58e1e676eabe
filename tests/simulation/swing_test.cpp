/*
 * Plays a racer through the level of `SwingFixture` with presses, releases and drags, and checks
 * its rope, its motion and the events that follow. Most tests place the body with `Launch`, give
 * input, let frames run and then read the state, so what is read right after a press is what the
 * press itself did. Random play comes from fixed seeds, so a failing run can be repeated. Tests
 * that need several fresh worlds call `StartOver` before each run.
 */
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "race/scenery/follow_camera.h"
#include "simulation/swing_fixture.h"
#include "support/allocation_counter.h"

namespace zubo {
namespace {

using testing::IsEmpty;

class SwingTest : public SwingFixture {
 protected:
  // Plays to the end of the level or to a death, and gives the racer's position after each beat.
  std::vector<Vec2> PlayRhythm(const std::function<float()>& hold,
                               const std::function<float()>& letGo) {
    // Ends a run that neither finishes nor dies, so that a stuck racer fails its test rather than
    // hanging it. The longest beat in use, 0.9 and 0.4 seconds, makes that 65 seconds of play.
    constexpr size_t MaxBeats = 50;
    std::vector<Vec2> path;
    while (_finishes == 0 && _deaths.empty() && path.size() < MaxBeats) {
      _racer->Pressed();
      // Asked anew at each beat, which lets a caller vary the rhythm as it goes.
      RunSeconds(hold());
      _racer->Release();
      RunSeconds(letGo());
      path.push_back(Body().Position());
    }
    return path;
  }

  std::vector<Vec2> PlayUnevenRhythm(uint64_t seed) {
    // Both lambdas draw from this one generator in turn, so a seed fixes the whole sequence of
    // beats.
    Random random(seed);
    return PlayRhythm([&] { return random.Range(0.7f, 0.9f); },
                      [&] { return random.Range(0.2f, 0.4f); });
  }

  // Gives a new level and racer with cleared counts. Rocks and holds belong to the old world, so a
  // test adds them again afterwards.
  void StartOver() {
    ResetEngine();
    BuildWorld();
  }

  // The points run from the anchor at the front to the racer at the back.
  const std::vector<Vec2>& Line() { return Rope().Host().Get<LineRenderer>().Points; }
  // Measures only the free stretch from the racer to the last anchor, so a rope wrapped round a
  // rock is longer in all.
  float RopeLength() { return Distance(Body().Position(), Rope().LastAnchor()->Position()); }
};

TEST_F(SwingTest, APlainRhythmCrossesAnOpenLevel) {
  for (const float hold : {0.7f, 0.8f, 0.9f}) {
    for (const float letGo : {0.2f, 0.3f, 0.4f}) {
      StartOver();
      PlayRhythm([=] { return hold; }, [=] { return letGo; });
      EXPECT_EQ(_finishes, 1) << hold << " and " << letGo;
    }
  }
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    StartOver();
    PlayUnevenRhythm(seed);
    EXPECT_EQ(_finishes, 1) << "seed " << seed;
  }
}

TEST_F(SwingTest, TheSameInputsGiveTheSameRun) {
  const auto play = [this](uint64_t seed) {
    StartOver();
    AddRock({-15, 5}, {2, 4});
    AddRock({5, 6}, {3, 2});
    // Lasts until the lambda returns, and so covers the whole run.
    const StatusHold god = _racer->Statuses().Hold(RacerStatus::GodMode);
    return PlayUnevenRhythm(seed);
  };
  const std::vector<Vec2> first = play(7);
  // Playing another seed between the two equal runs shows that the rhythm does change the path,
  // and that nothing of one run carries over into the next.
  EXPECT_NE(play(8), first);
  EXPECT_EQ(play(7), first);
}

TEST_F(SwingTest, APressShowsItsRopeAtOnceAndTheFirstOneLiftsTheRacer) {
  int starts = 0;
  _racer->PlayerStartedToPlay.Subscribe(Forever, [&] { ++starts; });
  _racer->Pressed();
  const float thrown = RopeLength();
  // With a rope already out, another throw is turned down with -1.
  EXPECT_EQ(Rope().CreateRealTime(*_racer, {0, 1}, nullptr), -1);
  RunFrames();
  ASSERT_EQ(Line().size(), 2);
  // The line is only 1.25 long after one frame, though the rope already holds: it is drawn
  // growing, and reaches the ceiling in the 0.3 seconds below.
  EXPECT_NEAR(Distance(Line()[0], Line()[1]), 75.0 / 60, 0.01);
  RunSeconds(0.3);
  EXPECT_NEAR(RopeLength(), thrown - 2, 0.01);
  EXPECT_NEAR(Line().front().y, CeilingY, 0.02);

  _racer->Release();
  EXPECT_THAT(Line(), IsEmpty());
  _racer->Pressed();
  const float second = RopeLength();
  RunSeconds(0.3);
  // Only the first rope pulls in by 2, to lift the racer off its platform; later ones keep the
  // length they were thrown with.
  EXPECT_NEAR(RopeLength(), second, 0.01);
  EXPECT_EQ(starts, 1);
}

TEST_F(SwingTest, MomentumCarriesThroughAReleaseAndAFastOneTumbles) {
  // The two speeds lie on either side of the limit: 13 itself does not tumble yet.
  for (const auto& [speed, state] :
       {std::pair(13.f, CharacterState::InTheAir), {13.1f, CharacterState::Tumble}}) {
    Launch({0, 0}, {});
    _racer->Pressed();
    RunFrames(3);
    // Set just before the release, so the swing has no time to bend it. Without gravity it must
    // then still be exact after half a second.
    Body().Velocity = {speed, 0};
    _racer->Release();
    RunSeconds(0.5);
    EXPECT_EQ(_racer->CurrentCharacterState, state);
    EXPECT_EQ(Body().Velocity, Vec2(speed, 0));
  }
}

TEST_F(SwingTest, OnlyAClearDragToTheLeftSwingsBackwards) {
  struct Case {
    float Drag;
    bool ForceForward;
    CharacterState State;
  };
  for (const Case& test : {Case{0, false, CharacterState::ForwardSwinging},
                           Case{-0.2f, false, CharacterState::ForwardSwinging},
                           Case{-5, false, CharacterState::BackwardSwinging},
                           Case{-5, true, CharacterState::ForwardSwinging}}) {
    Launch({0, 0}, {});
    // Declared outside the `if` so that a hold taken there lasts through the swing, and ends with
    // the case.
    StatusHold forward;
    if (test.ForceForward) forward = _racer->Statuses().Hold(RacerStatus::ForwardSwing);
    _racer->Pressed();
    _racer->DragAbs({test.Drag, 0});
    RunSeconds(1);
    EXPECT_EQ(_racer->CurrentCharacterState, test.State) << test.Drag;
    _racer->Release();
  }
}

TEST_F(SwingTest, ClimbingShortensTheRopeDownToALeastLength) {
  Launch({0, 0}, {});
  _racer->Pressed();
  const float thrown = RopeLength();
  _racer->DragAbs({0, 3});
  RunSeconds(0.2);
  EXPECT_NEAR(RopeLength(), thrown - 0.3, 0.01);
  // The same drag as before must now change nothing, so the total stays at 0.3.
  StatusHold blocked = _racer->Statuses().Hold(RacerStatus::VerticalMovementBlocked);
  _racer->DragAbs({0, 3});
  RunSeconds(0.2);
  EXPECT_NEAR(RopeLength(), thrown - 0.3, 0.01);
  blocked.Release();
  // Far more than the rope has to give, so the climb ends at the least length of 1.
  _racer->DragAbs({0, 1000});
  RunSeconds(0.6);
  EXPECT_NEAR(RopeLength(), 1, 0.05);
}

TEST_F(SwingTest, TheRopeWrapsRoundARockAndComesOffAgain) {
  const Rect rock = AddRock({5, 3}, {1.5f, 1.5f}).Get<Collider>().Bounds();
  Launch({-1, -2}, {8, -4});
  // `Launch` turned gravity off, and the racer needs it to swing back and unwind the rope.
  Body().GravityScale = 1;
  _racer->Pressed();
  ASSERT_TRUE(RunUntil([&] { return Rope().AnchorCount() > 1; }, 1));
  // The rock spans (4.25, 2.25) to (5.75, 3.75), and the rope first bends at its lower left
  // corner.
  EXPECT_LT(Distance(Rope().LastChainPoint, rock.Min), 0.4);
  RunFrames(10);
  // One point for each anchor and one for the racer.
  EXPECT_EQ(Line().size(), Rope().AnchorCount() + 1);
  EXPECT_LT(RopeLength(), 5.5);
  ASSERT_TRUE(RunUntil([&] { return Rope().AnchorCount() == 1; }, 3));
  // The rope comes off as the racer swings back to the left, the way it came.
  EXPECT_LT(Body().Velocity.x, 0);
  EXPECT_THAT(_deaths, IsEmpty());
}

TEST_F(SwingTest, WildPlayAmongRocksNeverDragsTheRacerIntoOneOrFlingsIt) {
  Random random(3);
  for (int run = 0; run < 20; ++run) {
    StartOver();
    const StatusHold god = _racer->Statuses().Hold(RacerStatus::GodMode);
    for (int rock = 0; rock < 12; ++rock) {
      // Spreads the rocks evenly from x -20 to 57, with only height, size and angle left to
      // chance.
      const Vec2 center{-20 + 7 * static_cast<float>(rock), random.Range(-4.f, 6.f)};
      AddRock(center, {random.Range(1.f, 3.f), random.Range(1.f, 4.f)})
          .SetRotation(random.Range(0.f, 90.f));
    }
    for (int frame = 0; frame < 1200; ++frame) {
      if (random.Range(0, 15) == 0) _racer->Pressed();
      if (random.Range(0, 50) == 0) _racer->Release();
      // Drags during every third second, as in frames 120 to 179; even runs drag up and odd ones
      // down.
      if (frame / 60 % 3 == 2) _racer->DragAbs({random.Range(-1.f, 2.f), run % 2 == 0 ? 4 : -2});
      RunFrames();
      std::array<Collider*, 1> found{};
      // The circle is a small one at the racer's centre, so touching a rock is allowed and only
      // sinking into one fails. One slot is enough, as a single hit decides.
      ASSERT_THAT(Physics::OverlapCircle(Body().Position(), 0.1f,
                                         {Layers::Default, Layers::Obstacle}, found),
                  IsEmpty())
          << run << " at " << frame;
      ASSERT_LT(Length(Body().Velocity), 40) << run << " at " << frame;
      ASSERT_LT(Rope().AnchorCount(), 20) << run << " at " << frame;
    }
  }
}

// A ceiling rock of River's first race, whose wavy underside splits it into five pieces.
constexpr std::array RiverCeiling{Vec2(92.6f, 8.2f),  Vec2(92.6f, 6.7f),   Vec2(91.5f, 6.3f),
                                  Vec2(90.15f, 6.3f), Vec2(89.1f, 5.9f),   Vec2(88, 5.95f),
                                  Vec2(86.8f, 5.6f),  Vec2(85.65f, 6.05f), Vec2(84.45f, 5.7f),
                                  Vec2(83.4f, 6.7f),  Vec2(83.4f, 8.2f)};

class SolidGroundTest : public SwingTest {
 protected:
  void AddCeilingRock() {
    Object& rock = _level->Host().AddChild("Rock");
    rock.SetTag(Tags::Block);
    rock.SetLayer(Layers::Obstacle);
    // The points are already world positions, so the rock is left unmoved under the level.
    rock.Add<PolygonCollider>(std::vector(RiverCeiling.begin(), RiverCeiling.end()));
    rock.Add<Block>();
  }

  // Whether the racer's box, less a margin all round, meets solid ground.
  bool IsInsideSolid(float margin = 0.1f) {
    const Rect body = _racer->Host().Get<Collider>().Bounds();
    std::array<Collider*, 1> found{};
    // A positive margin shrinks the box, so that mere contact does not count. A negative one grows
    // it, to tell whether the ground is still close by.
    return !Physics::OverlapBox(body.Expanded(Vec2(-margin)), {Layers::Default, Layers::Obstacle},
                                found)
                .empty();
  }
};

// Where a bot was once left, deep in that rock and across the seams of several of its pieces,
// still moving up as it let go of its rope.
TEST_F(SolidGroundTest, ARacerFoundInsideARockIsPushedOutTheShortestWay) {
  AddCeilingRock();
  for (const Vec2& start : {Vec2(84.65f, 6.4f), Vec2(85.33f, 6.49f), Vec2(88, 6.3f)}) {
    Body().SetPosition(start);
    Body().Velocity = {0.55f, 5.39f};
    ASSERT_TRUE(IsInsideSolid()) << start.x;
    ASSERT_TRUE(RunUntil([&] { return !IsInsideSolid(0.02f); }, 0.1)) << start.x;
    EXPECT_TRUE(IsInsideSolid(-0.05f)) << "no farther than it must " << start.x;
    EXPECT_LT(Body().Position().y, start.y - 0.5f) << "out through the underside " << start.x;
    // The 5.39 upwards has to go, or it would carry the racer back into the rock.
    EXPECT_LE(Body().Velocity.y, 0) << start.x;
    RunSeconds(0.5);
    EXPECT_LT(Body().Velocity.y, -5) << "and falls " << start.x;
  }
}

TEST_F(SwingTest, AGhostsRopePassesThroughObstacles) {
  AddRock({1.5f, 3}, {2, 2});
  Launch({0, 0}, {8, -4});
  // The rock reaches from (0.5, 2) to (2.5, 4), in the way of the rope. A single anchor at ceiling
  // height shows that the rope neither caught on it nor wrapped round it.
  Rope().ToggleLayerMask(true);
  _racer->Pressed();
  RunSeconds(0.5);
  EXPECT_EQ(Rope().AnchorCount(), 1);
  EXPECT_NEAR(Rope().LastContactPoint.y, CeilingY, 0.01);
}

TEST_F(SwingTest, DangerAndBatsCutTheRope) {
  struct Case {
    Vec2 Position;
    std::string_view Tag;
    bool IsShielded;
    bool IsCut;
  };
  // A shield keeps the rope from being cut by bats, but not by danger.
  for (const Case& test :
       {Case{{2.7f, 5}, Tags::Danger, true, true}, Case{{4.5f, 2}, Tags::Danger, true, true},
        Case{{4.5f, 2}, Tags::BatSpell, false, true},
        Case{{4.5f, 2}, Tags::BatSpell, true, false}}) {
    Object& cutter = AddRock(test.Position, {1, 1}, test.Tag);
    if (test.Tag == Tags::BatSpell) {
      // A bat is no obstacle: the block and the layer that `AddRock` gave go, and the collider and
      // tag stay.
      cutter.Get<Block>().DestroyNow();
      cutter.SetLayer(Layers::BatsLayer);
    }
    Launch({0, 0}, {10, -5});
    StatusHold shield;
    if (test.IsShielded) shield = _racer->Statuses().Hold(RacerStatus::Shielded);
    _racer->Pressed();
    RunFrames();
    // The throw connects in all four cases, so a rope missing later was cut rather than never
    // attached.
    EXPECT_TRUE(Rope().IsConnected());
    RunSeconds(0.7);
    EXPECT_EQ(_racer->IsOnRope(), !test.IsCut) << test.Tag;
    _racer->Release();
    cutter.DestroyNow();
  }
}

TEST_F(SwingTest, AThrowPastALowObstacleAimsOverItAndPushesOff) {
  // Stands at x 1 to 2 and y -5.5 to -1.5, beside the racer at -4.5, yet the rope must land on the
  // ceiling.
  AddRock({1.5f, -3.5f}, {1, 4});
  Launch({0, -4.5f}, {});
  _racer->Pressed();
  EXPECT_NEAR(Rope().LastContactPoint.y, CeilingY, 0.01);
  // The racer was at rest and no frame has run since the press, so all of this speed comes from
  // the push.
  EXPECT_NEAR(Length(Body().Velocity), 10, 0.01);
  EXPECT_EQ(Body().Material, NonFriction);
}

TEST_F(SwingTest, ARopeOnAHiddenOrUnloadedLevelLeavesNothingBehind) {
  Launch({0, 0}, {});
  _racer->Pressed();
  RunSeconds(0.3);
  _level->Host().SetActive(false);
  _racer->RemoveRope(true);
  _level->Host().SetActive(true);
  Launch({40, 0}, {});
  // `Launch` ran three frames, in which a leftover joint would have pulled the racer back towards
  // its old anchor.
  EXPECT_EQ(Body().Position(), Vec2(40, 0));

  _racer->Pressed();
  // Takes the rope's parts away while it is still out; the next throw has to make the collider
  // anew.
  Object::FindByName("jointCollider")->DestroyNow();
  Rope().LastAnchor()->DestroyNow();
  RunFrames(2);
  _racer->Release();
  _racer->Pressed();
  EXPECT_TRUE(Object::FindByName("jointCollider"));
}

TEST_F(SwingTest, ALongJumpIsAnnouncedOnce) {
  int jumps = 0;
  _racer->JumpStarted.Subscribe(Forever, [&] { ++jumps; });
  _racer->JumpStartX = 0;
  // A jump from 0 to 20.04 is not yet announced, while one to 20.1 is.
  Launch({20.04f, 0}, {});
  EXPECT_EQ(jumps, 0);
  Launch({20.1f, 0}, {5, 0});
  RunSeconds(1);
  EXPECT_EQ(jumps, 1);
  // After a second at 5 from 20.1 the racer is near 25.1: the score grows on after the one
  // announcement.
  EXPECT_NEAR(_racer->JumpScore, 25.1, 0.15);
}

TEST_F(SwingTest, AFrozenRacerGoesOnAsItWasAtTheNextTap) {
  Launch({0, 0}, {5, 2});
  _racer->Freeze();
  _racer->BubbleUp();
  RunSeconds(1);
  EXPECT_EQ(Body().Position(), Vec2(0, 0));
  // This one press ends the freeze and the bubble, gives the old velocity back and throws the
  // rope.
  _racer->Pressed();
  EXPECT_EQ(Body().Velocity, Vec2(5, 2));
  EXPECT_FALSE(_racer->IsBubbledUp());
  EXPECT_TRUE(Rope().IsConnected());
}

TEST_F(SwingTest, NeitherTheRacerNorItsRopeIsDrawnWithAJudder) {
  Launch({0, 0}, {12, -6});
  _racer->Pressed();
  RunSeconds(0.2);
  std::vector<Vec2> shown;
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames();
    EXPECT_LT(Distance(Line().back(), _racer->Host().DrawPosition()), 0.21);
    shown.push_back(_racer->Host().DrawPosition());
  }
  for (size_t frame = 2; frame < shown.size(); ++frame) {
    // Compares each step with the one before. Positions 1, 1.2 and 1.4 give 0, while a frame that
    // stands still, as in 1, 1.2 and 1.2, gives -0.2.
    EXPECT_LT(Length(shown[frame] - 2.f * shown[frame - 1] + shown[frame - 2]), 0.02) << frame;
  }
}

TEST_F(SwingTest, TheCameraShowsWhatLiesAheadAtAnySpeed) {
  const FollowCamera& camera = BuildPlayerCamera(&_racer->Host());
  for (const float speed : {0.f, 10.f, 25.f}) {
    Launch({-20, 0}, {speed, 0});
    // Lets the camera settle; at 25 the racer gets to 42.5, well short of the end.
    RunSeconds(2.5);
    const float lead = camera.Host().Position().x - camera.TargetPosition().x;
    EXPECT_GE(lead, 4.9) << speed;
    EXPECT_LE(lead, 7) << speed;
  }
}

// A shot and a wrap take their anchors from those that the rope has used before. Only the first
// ones give an obstacle room for another anchor among its children.
TEST_F(SwingTest, ThrowsAndWrapsMakeNoNewObjectsAndAllocateNothing) {
  AddRock({5, 3}, {1.5f, 1.5f});
  const auto throwAndWrap = [&] {
    Launch({-1, -2}, {8, -4});
    Body().GravityScale = 1;
    _racer->Pressed();
    EXPECT_TRUE(RunUntil([&] { return Rope().AnchorCount() > 1; }, 1));
    _racer->Release();
    RunFrames(2);
    EXPECT_FALSE(Rope().IsConnected());
  };
  // Two rounds first, so that the anchors and the room for them exist before anything is counted.
  throwAndWrap();
  throwAndWrap();
  const size_t objects = Object::TotalCount();
  const size_t before = AllocationCount();
  for (int round = 0; round < 3; ++round) throwAndWrap();
  EXPECT_EQ(AllocationCount(), before);
  EXPECT_EQ(Object::TotalCount(), objects);
}

TEST_F(SwingTest, ASwingAllocatesNothing) {
  // Lies in the racer's path, so that the counted stretch includes passing through a trigger.
  AddTrigger("Banana", "", {{2, -3}, {3, 3}});
  Launch({0, 0}, {6, -3});
  _racer->Pressed();
  RunSeconds(0.25);
  // Read 0.25 seconds after the press, so the throw itself is left out and only the swing is
  // counted.
  const size_t before = AllocationCount();
  RunSeconds(0.6);
  EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
}  // namespace zubo
