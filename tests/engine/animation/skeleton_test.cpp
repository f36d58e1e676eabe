/*
 * Parses a small text rig and checks the poses, events and faults that playing it gives. Many
 * tests put animations on numbered tracks and step them with Play, which advances the tracks and
 * hands their pose to the skeleton without the frame loop. Others run real frames, where the
 * object's place, the clock or the enabled state matters. Starts and completions are logged as
 * "+name" and "-name", so one comparison checks their order.
 */
#include "engine/animation/skeleton_animation.h"
#include "engine/core/time.h"
#include "engine/render/batcher.h"
#include "engine/scene/object.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// At rest the arm starts at (100, 0) and points up, so the hand is at (100, 50). A keyed angle
// adds to the setup angle: rotate arm = -90 turns the arm from 90 to 0 degrees and puts the hand
// at (150, 0).
constexpr std::string_view Rig = R"(
bone root -
bone arm  root at 100 0 rotate 90  # points up
bone hand arm  at 50 0
slot glove hand shows racer/body/arm
attachment glove fist racer/body/leg
skin Winter
attachment glove glove racer/body/head

part clenched
  show glove 0 fist, 0.5 -
animation slide 1
  move root 0 0 0, 1 100 0 Linear
animation sway 4
  move root from 0 0 to 80 0 every 2 lag 0.5
animation far 1
  move root = 200 0
animation jump 1 cut
  use far
  move root = 300 0
animation punch 1
  use clenched
  rotate arm = -90
animation left 1
  rotate root = 170
animation right 1
  rotate root = -170
animation instant 0
)";

class SkeletonTest : public EngineTest {
 protected:
  // These subscribe before a test can add its own handlers, so an event is logged even if a later
  // handler destroys the object.
  SkeletonTest() {
    _tracks.Started.Subscribe(Forever,
                              [this](const TrackEvent& e) { _events.push_back("+" + e.Name); });
    _tracks.Completed.Subscribe(Forever,
                                [this](const TrackEvent& e) { _events.push_back("-" + e.Name); });
  }

  void Play(float seconds) {
    _tracks.Advance(seconds);
    _skeleton.SetPose(_tracks.Evaluate());
  }
  Vec2 PositionOf(std::string_view bone) const { return _skeleton.BoneTransform(bone).Origin; }
  float RootX() const { return PositionOf("root").x; }
  std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

  SkeletonDataPtr _data = SkeletonData::Parse("rig", Rig);
  Object& _object = Object::Create("Figure");
  SkeletonAnimation& _figure = _object.Add<SkeletonAnimation>(_data);
  Skeleton& _skeleton = _figure.Skeleton();
  AnimationTracks& _tracks = _figure.Tracks();
  std::vector<std::string> _events;
};

MATCHER_P2(IsAt, x, y, "") { return Distance(arg, Vec2(x, y)) < 0.01f; }

TEST_F(SkeletonTest, BonesFollowTheirParentsAndTheObject) {
  _object.SetPosition({10, 20});
  _object.SetLocalScale({-2, 2});
  // A world unit is 100 rig units: (100, 50) becomes (1, 0.5), then (-2, 1) by the mirrored scale,
  // then (8, 21) by the position.
  EXPECT_THAT(_figure.BoneWorldPosition("hand"), IsAt(8, 21));

  _tracks.Set(0, "punch", false);
  RunFrames();
  EXPECT_THAT(_figure.BoneWorldPosition("hand"), IsAt(7, 20));
}

TEST_F(SkeletonTest, SamplesKeysOverTime) {
  const struct {
    std::string_view Animation;
    bool Loops;
    float Time;
    float X;
  } cases[] = {
      {"slide", false, 0.25f, 25}, {"slide", false, 3.25f, 100}, {"slide", true, 3.25f, 25},
      {"sway", false, 0.5f, 0},    {"sway", false, 1, 40},       {"sway", false, 3.5f, 80},
      {"jump", false, 0, 300},
  };
  // Past its end a single play holds the last key, so slide stays at 100, while looped it is back
  // at 0.25 s by 3.25. Sway is 1.5 cycles past its lag at 3.5, at the far end. Jump's own 300
  // replaces the 200 it takes from far.
  for (const auto& [animation, loops, time, x] : cases) {
    _tracks.ClearAll();
    _tracks.Set(0, animation, loops);
    Play(time);
    EXPECT_NEAR(RootX(), x, 0.01f) << animation << " at " << time;
  }
}

TEST_F(SkeletonTest, BlendsFromThePoseThatShowedUnlessCut) {
  _tracks.BlendSeconds = 1;
  _tracks.Set(0, "slide", false);
  Play(1);
  _tracks.Set(0, "far", false);
  Play(0.5f);
  EXPECT_NEAR(RootX(), 150, 0.01f);

  _tracks.Set(0, "punch", false);
  Play(0.5f);
  // Punch has no key for the root, which therefore heads for its setup place at 0. The blend
  // starts from the 150 last shown; starting from far's 200 would give 100.
  EXPECT_NEAR(RootX(), 75, 0.01f);

  _tracks.Set(0, "jump", false);
  Play(0);
  EXPECT_NEAR(RootX(), 300, 0.01f);
}

TEST_F(SkeletonTest, BlendsTurnTheShorterWay) {
  _tracks.Set(0, "left", false);
  Play(0);
  _tracks.Set(0, "right", false);
  Play(_tracks.BlendSeconds / 2);
  // From 170 to -170 the shorter way is 20 degrees, with 180 at its middle. The longer way would
  // pass 0 and give (100, 0).
  EXPECT_THAT(PositionOf("arm"), IsAt(-100, 0));
}

TEST_F(SkeletonTest, AHigherTrackOverridesOnlyWhatItKeysUntilItFades) {
  _tracks.Set(0, "far", true);
  _tracks.Set(1, "punch", true);
  Play(0.25f);
  EXPECT_THAT(PositionOf("hand"), IsAt(350, 0));
  EXPECT_EQ(_skeleton.ShownAttachment("glove"), "fist");

  _tracks.FadeOut(1);
  Play(_tracks.BlendSeconds / 2);
  EXPECT_NEAR(AngleOf(PositionOf("hand") - PositionOf("arm")), 45, 0.01f);
  Play(1);
  EXPECT_THAT(PositionOf("hand"), IsAt(300, 50));
  EXPECT_EQ(_skeleton.ShownAttachment("glove"), "glove");
  EXPECT_EQ(_tracks.CurrentName(1), "");
}

TEST_F(SkeletonTest, CompletesOnceOrOnceEachCycle) {
  _tracks.Set(0, "slide", false);
  _tracks.Set(1, "far", true);
  _tracks.Set(2, "instant", true);
  for (int i = 0; i < 10; ++i) Play(0.25f);
  // The ten steps make 2.5 s, so slide ends once, at 1, and far ends a cycle at 1 and at 2. An
  // animation of no length completes just once even when looped.
  EXPECT_THAT(TakeEvents(),
              ElementsAre("+slide", "+far", "+instant", "-instant", "-slide", "-far", "-far"));
  EXPECT_EQ(_tracks.CurrentName(0), "slide");
}

TEST_F(SkeletonTest, QueuedAnimationsWaitForTheEndOrForTheirDelay) {
  _tracks.Queue(0, "slide", true);
  Play(1.5f);
  _tracks.Queue(0, "sway", true);
  _tracks.Queue(0, "far", false, 1);
  Play(0.25f);
  // Nothing new has started at 1.75: sway waits for slide's cycle to end at 2, and far's delay
  // counts from the start of sway.
  EXPECT_THAT(TakeEvents(), ElementsAre("+slide", "-slide"));

  Play(0.5f);
  EXPECT_THAT(TakeEvents(), ElementsAre("-slide", "+sway"));
  // The step passed the end of the cycle by 0.25 s, and sway starts with that remainder.
  EXPECT_FLOAT_EQ(_tracks.TimeOf(0), 0.25f);
  Play(0.75f);
  EXPECT_THAT(TakeEvents(), ElementsAre("+far"));

  Play(5);
  _tracks.Queue(0, "punch", false);
  _tracks.Queue(1, "left", false, 0.5f);
  Play(0.25f);
  EXPECT_THAT(TakeEvents(), ElementsAre("-far", "+punch"));
  EXPECT_FLOAT_EQ(_tracks.TimeOf(0), 0.25f);

  _tracks.Queue(0, "far", false);
  // Setting an animation drops what its track had queued, so far never starts here, while left on
  // track 1 keeps its own delay.
  _tracks.Set(0, "instant", false);
  Play(0.25f);
  EXPECT_THAT(TakeEvents(), ElementsAre("+instant", "-instant", "+left"));
}

TEST_F(SkeletonTest, HandlersMayReloadOrDestroyTheSkeleton) {
  _tracks.Completed.Subscribe(Forever, [this](const TrackEvent& event) {
    if (event.Name == "far") return _object.DestroyNow();
    // This runs while the tracks are raising an event, and the next line uses the same reference,
    // so loading must keep the tracks object in place.
    _figure.Load(SkeletonData::Parse("other", "bone only -\nanimation far 0.5"));
    _tracks.Set(3, "far", false);
  });
  _tracks.Set(0, "instant", false);
  _tracks.Set(1, "punch", true);
  const Handle<Object> object = _object;
  RunSeconds(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("+instant", "+punch", "-instant", "+far", "-far"));
  EXPECT_FALSE(object);
}

TEST_F(SkeletonTest, PlaysOnGameOrRealTimeWhileEnabled) {
  _tracks.Set(0, "sway", false);
  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_EQ(_tracks.TimeOf(0), 0);

  _figure.UsesRealTime = true;
  _figure.IsVisible = false;
  _tracks.TimeScale = 0.5f;
  RunSeconds(1);
  _figure.SetEnabled(false);
  RunSeconds(1);
  EXPECT_NEAR(_tracks.TimeOf(0), 0.5f, 0.02f);
}

TEST_F(SkeletonTest, AimsABoneAtAWorldPointAndLetsGo) {
  _object.SetLocalScale({-1, 1});
  // The arm's base is at (-1, 0) in the mirrored world, so aiming at (-9, 0) lays the arm flat,
  // with the hand half a unit further on.
  _figure.AimBone("arm", Vec2(-9, 0));
  RunSeconds(0.5);
  EXPECT_THAT(_figure.BoneWorldPosition("hand"), IsAt(-1.5f, 0));

  _figure.AimBone("arm", std::nullopt);
  RunSeconds(0.5);
  EXPECT_THAT(_figure.BoneWorldPosition("hand"), IsAt(-1, 0.5f));
}

TEST_F(SkeletonTest, DrawsWhatItWearsInItsSkin) {
  // The arm turns the hand by 90 degrees, so a picture's height lies along x and is read from the
  // width.
  const auto height = [&] { return _skeleton.Bounds().Width(); };
  const auto isDrawn = [&] {
    Batcher batcher;
    batcher.Begin({{-9, -9}, {9, 9}}, {100, 100});
    _figure.Draw(batcher);
    return !batcher.List().Vertices.empty();
  };
  EXPECT_NEAR(height(), Sprite::Named("racer/body/arm").Size().y, 0.01f);
  _skeleton.SetSkin("Winter");
  EXPECT_NEAR(height(), Sprite::Named("racer/body/head").Size().y, 0.01f);
  // Winter has no fist of its own, so the one listed before the skin is used.
  _skeleton.SetAttachment("glove", "fist");
  EXPECT_NEAR(height(), Sprite::Named("racer/body/leg").Size().y, 0.01f);

  _skeleton.ClearAttachment("glove");
  RunFrames();
  EXPECT_FALSE(isDrawn());
  _skeleton.ResetToSetup();
  EXPECT_TRUE(isDrawn());
  _figure.IsVisible = false;
  EXPECT_FALSE(isDrawn());
}

TEST_F(SkeletonTest, NamesWhatIsMissing) {
  _tracks.Set(0, "Waltz", true);
  _skeleton.SetAttachment("glove", "Mitten");
  _skeleton.SetAttachment("Boot", "fist");
  _skeleton.SetSkin("Summer");
  _figure.BoneWorldPosition("Knee");
  SkeletonData::Named("Dodo");
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Waltz"), HasSubstr("Mitten"), HasSubstr("Boot"),
                                        HasSubstr("Summer"), HasSubstr("Knee"), HasSubstr("Dodo")));
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(SkeletonTest, ReportsABadLineAndReadsOn) {
  for (const std::string_view line :
       {"bend root", "bone root -", "bone toe foot", "bone toe root at 1", "bone toe root at 1 nan",
        "rotate root", "rotate root 1 0, 0.5 9", "rotate root 0 0 Wobbly",
        "rotate root from 0 to 1 every 0", "show eye = shut", "use wave", "animation wave 2",
        "animation nap -1", "attachments eye nowhere/"}) {
    const auto data = SkeletonData::Parse(
        "bad", fmt::format("bone root -\nslot eye root\nanimation wave 1\n{}\nbone last -", line));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("bad, line 4"))) << line;
    EXPECT_TRUE(data->FindBone("last")) << line;
  }
}

}  // namespace
}  // namespace engine
