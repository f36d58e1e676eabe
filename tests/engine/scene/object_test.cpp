/*
 * Pins down the order of callbacks within a frame and what becomes of objects, handles, routines
 * and tweens when something is destroyed, moved or left behind by a scene change. Most tests add
 * probes that append to one shared trace, run virtual frames and compare the whole trace as a
 * string. Taking the trace also empties it, so each comparison covers only what happened since the
 * last one.
 */
#include "engine/core/random.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "probe.h"

namespace engine {
namespace {

using ObjectTest = ProbeTest;

// The text is taken by value because the routine outlives the call that starts it; the probe is
// only referred to.
Routine NoteAfter(Probe& probe, Wait wait, std::string what) {
  co_await wait;
  probe.Note(what);
}

TEST_F(ObjectTest, AFrameRunsInItsDocumentedOrder) {
  RunFrames();
  Probe& a = AddProbe("a");
  EXPECT_EQ(TakeTrace(), "a.create a.enable");

  a.NotesTicks = true;
  // Destroy waits for the end of the frame: the trace goes on through after and end before disable
  // and destroy.
  a.On["frame"] = [&] { a.Host().Destroy(); };
  // The three routines start in another order than they are expected to resume in, so the trace
  // shows the phases of the frame, not the order of starting.
  a.StartRoutine(NoteAfter(a, EndOfFrame(), "end"));
  a.StartRoutine(NoteAfter(a, NextFrame(), "routine"));
  a.StartRoutine(NoteAfter(a, PhysicsStep(), "stepped"));
  Tween::DelayedCall(a, 0, [&] { a.Note("tween"); });
  RunFrames();
  EXPECT_EQ(TakeTrace(),
            "a.start a.step a.stepped a.frame a.routine a.tween a.after a.end a.disable a.destroy");
}

TEST_F(ObjectTest, ActivationCascadesAndCreatesOnlyOnce) {
  Object& root = Object::CreateInactive("root");
  Probe& a = AddProbe("a", &root);
  // A disabled component is still created when its object first becomes active, but it gets no
  // enable, and so no disable either.
  AddProbe("b", &a.Host()).SetEnabled(false);
  EXPECT_EQ(TakeTrace(), "");

  root.SetActive(true);
  root.SetActive(false);
  root.SetActive(true);
  EXPECT_EQ(TakeTrace(), "a.create a.enable b.create a.disable a.enable");
}

TEST_F(ObjectTest, AComponentMayDestroyItsObjectInAnyCallback) {
  const std::pair<std::string, std::string> cases[] = {
      {"create", "a.create a.destroy"},
      {"enable", "a.create a.enable a.disable a.destroy"},
      {"start",
       "a.create a.enable b.create b.enable a.start a.disable b.disable a.destroy b.destroy"},
      {"destroy",
       "a.create a.enable b.create b.enable a.start b.start a.disable b.disable a.destroy "
       "b.destroy"},
  };
  // The object starts inactive so that the action is in place before the first callback can run.
  // Destroying it within create skips enable, and therefore disable, and the child b, not yet
  // created, gets no callback at all. Destroying it within start still disables and destroys b,
  // which never started.
  for (const auto& [callback, expected] : cases) {
    const Handle<Object> object = Object::CreateInactive("a");
    object->Add<Probe>(_trace).On[callback] = [&] { object->DestroyNow(); };
    AddProbe("b", object.Get());
    // Asks for a deferred destruction first, so that the immediate one inside a callback meets an
    // object already due to go. In the destroy case it is this request that sets off the callback,
    // which then calls DestroyNow on an object being destroyed.
    object->Destroy();
    object->SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeTrace(), expected) << callback;
    EXPECT_FALSE(object);
    EXPECT_EQ(Object::TotalCount(), 0U);
  }
}

TEST_F(ObjectTest, FocusPauseAndQuitReachTheLiveComponentsOfActiveObjects) {
  Probe& a = AddProbe("a");
  Object::CreateInactive("off").Add<Probe>(_trace);
  Probe& c = AddProbe("c");
  // Removes c while the focus change is being passed round: c must get no blur, and the walk must
  // survive the loss.
  a.On["blur"] = [&] { c.Host().DestroyNow(); };
  TakeTrace();

  FrameLoop::SetFocus(false);
  FrameLoop::SetPaused(true);
  FrameLoop::SetPaused(false);
  FrameLoop::NotifyQuit();
  EXPECT_EQ(TakeTrace(), "a.blur c.disable c.destroy a.pause a.resume a.quit");
  EXPECT_FALSE(FrameLoop::HasFocus());
}

TEST_F(ObjectTest, ADeadHandleThrowsButStaysAKey) {
  const Handle<Probe> first = AddProbe("a");
  const std::map<Handle<Probe>, int> map{{first, 1}};
  first->DestroyNow();
  RunFrames();
  const Handle<Probe> second = AddProbe("b");

  EXPECT_THROW(first->Note(""), std::logic_error);
  // The dead handle still finds its own entry, while the handle of a newer probe must not match
  // it.
  EXPECT_TRUE(map.contains(first));
  EXPECT_FALSE(map.contains(second));
}

TEST_F(ObjectTest, ReparentingKeepsTheChosenPlacement) {
  Object& parent = Object::Create("parent");
  parent.SetLocalPosition({10, 0});
  parent.SetLocalRotation(90);
  parent.SetLocalScale(2);
  Object& child = Object::Create("child");
  child.SetLocalPosition({1, 0});

  child.SetParent(&parent);
  // The child's (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2) and moved by the
  // parent's (10, 0) to (10, 2).
  EXPECT_LT(Distance(child.Position(), {10, 2}), 1e-5f);
  child.SetParent(nullptr, Keep::World);
  EXPECT_LT(Distance(child.LocalPosition(), {10, 2}), 1e-5f);
  EXPECT_EQ(child.LocalRotation(), 90);
  EXPECT_EQ(child.LocalScale(), Vec2(2, 2));
  // An object may not go below its own descendant, which would close a loop in the tree.
  EXPECT_THROW(parent.SetParent(&parent.AddChild("below")), std::logic_error);
}

TEST_F(ObjectTest, ASceneChangeEndsAllThatWasPendingInTheOldScene) {
  Event<> event;
  Probe& old = AddProbe("old");
  event.Subscribe(&old, [&] { old.Note("event"); });
  Tween::DelayedCall(old, 1, [&] { old.Note("tween"); });
  Probe& kept = AddProbe("kept");
  kept.Host().KeepAcrossScenes();
  // Runs on the kept probe but refers to the old one, so it must end with the old one; its note is
  // absent from the final trace.
  kept.StartRoutine(NoteAfter(old, Seconds(1), "borrowed"));
  kept.StartRoutine(NoteAfter(kept, Seconds(1), "routine"));

  const auto build = [&] {
    AddProbe("x");
    AddProbe("y");
  };
  Scenes::Register("Next", {.Preload = {[] {}, [] {}}, .Build = build});
  Scenes::Loaded.Subscribe(Forever, [&] { kept.Note("loaded"); });
  const auto load = Scenes::Load("Next");
  EXPECT_FALSE(Scenes::IsActivationDue());
  RunFrames();
  // One frame has run one of the two preload steps.
  EXPECT_FALSE(Scenes::IsActivationDue()) << "one piece is still to be preloaded";
  load->AllowActivation(false);
  RunFrames(5);
  // With everything preloaded but activation withheld, progress stays at 0.9 however many frames
  // pass.
  EXPECT_EQ(load->Progress(), 0.9f);
  EXPECT_FALSE(Scenes::IsActivationDue());

  TakeTrace();
  load->AllowActivation(true);
  // Allowing activation only makes it due; the scenes change in the next frame.
  EXPECT_FALSE(load->IsDone());
  EXPECT_TRUE(Scenes::IsActivationDue());
  RunFrames();
  EXPECT_TRUE(load->IsDone());
  EXPECT_FALSE(Scenes::IsActivationDue());
  RunSeconds(2);
  event.Raise();
  // Loaded is raised after the new scene is built but before its components start.
  EXPECT_EQ(TakeTrace(),
            "old.disable old.destroy x.create x.enable y.create y.enable kept.loaded x.start "
            "y.start kept.routine");
}

TEST_F(ObjectTest, AnUnknownSceneFailsAndLeavesTheOpenOne) {
  const Handle<Probe> probe = AddProbe("a");
  const auto load = Scenes::Load("Nowhere");
  EXPECT_FALSE(Scenes::IsActivationDue());
  // An unknown name does not throw from Load; the failure shows on the returned operation.
  RunFrames();
  EXPECT_TRUE(load->IsDone() && load->HasFailed());
  EXPECT_TRUE(probe);
}

// Never returns by itself, so it lasts until its host is gone or the engine is reset.
Routine Wander(Object& object) {
  while (true) {
    const Vec2 goal = object.Position() + Random::Shared().InsideUnitCircle();
    co_await Tween::Move(object, goal, Random::Shared().Range(0.1f, 3.0f));
  }
}

TEST_F(ObjectTest, AnHourOnTheVirtualClockRepeatsForASeed) {
  const auto wander = [this](uint64_t seed, double seconds) {
    ResetEngine();
    Random::SeedAll(seed);
    Probe& probe = AddProbe("a");
    probe.StartRoutine(Wander(probe.Host()));
    RunSeconds(seconds);
    return probe.Host().Position();
  };
  // Seeds that differ must lead to different places, or the equality below would prove nothing.
  EXPECT_NE(wander(1, 10), wander(2, 10));
  EXPECT_EQ(wander(1, 3600), wander(1, 3600));
  // Counts the last run only, as each run resets the engine: 3600 seconds at 50 steps a second.
  EXPECT_EQ(Time::StepCount(), 180'000);
}

}  // namespace
}  // namespace engine
