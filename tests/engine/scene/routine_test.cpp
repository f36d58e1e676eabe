/*
 * Covers when routines resume, what ends them and how they await each other. The fixture adds one
 * host probe and lets it start, and the tests start routines on it that append to the shared trace
 * or write through a pointer. The order of the letters in the trace then shows the order of
 * resumption.
 */
#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"
#include "probe.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Trackable, so that its methods may be routines.
class RoutineTest : public ProbeTest, public Trackable {
 protected:
  // The host below is made before this body runs, so this drops the callbacks it has noted by
  // then.
  RoutineTest() { TakeTrace(); }

  Routine Say(Wait wait, std::string text) {
    co_await wait;
    _trace += text;
  }

  const Handle<Probe> _host = [this] {
    Probe& probe = AddProbe("host");
    RunFrames();
    return &probe;
  }();
};

TEST_F(RoutineTest, WaitsThatFallDueTogetherResumeInTheOrderTheyBegan) {
  _host->StartRoutine(Say(RealSeconds(0.1f), "a"));
  // Due at 0.09 s, before the 0.1 s of a, but both times fall within the sixth frame, which is
  // also the next frame for c. They resume as they were started, not by due time.
  _host->StartRoutine(Say(Seconds(0.09f), "b"));
  RunFrames(5);
  _host->StartRoutine(Say(NextFrame(), "c"));
  EXPECT_EQ(_trace, "");
  RunFrames();
  EXPECT_EQ(_trace, "abc");
}

TEST_F(RoutineTest, OnlyRealTimeAndFramesGoOnInAPause) {
  // At scale 0 neither game time nor the physics steps advance, and both waits pick up when the
  // scale returns.
  Time::SetScale(0);
  _host->StartRoutine(Say(Seconds(0.1f), "game "));
  _host->StartRoutine(Say(PhysicsStep(), "step "));
  _host->StartRoutine(Say(RealSeconds(0.1f), "real "));
  RunSeconds(1);
  EXPECT_EQ(TakeTrace(), "real ");
  Time::SetScale(1);
  RunSeconds(1);
  EXPECT_EQ(TakeTrace(), "step game ");
}

Routine NoteStepAfter(Wait wait, int64_t* step) {
  co_await wait;
  *step = Time::StepCount();
}

// Started at any point of a frame of 7 ms or of 33 ms, it ends after the same step.
TEST_F(RoutineTest, PhysicsSecondsEndAtTheSameStepAtAnyFrameRate) {
  for (const int64_t frameTicks : {70'000, 333'333}) {
    const TimeSpan frame = TimeSpan::FromTicks(frameTicks);
    // Each pass starts where the last one ended, which moves the start against the grid of physics
    // steps.
    for (int shift = 0; shift < 7; ++shift) {
      _clock.Advance(frame);
      FrameLoop::RunFrame();
      // No step count is negative, so -1 means the routine has not ended yet.
      int64_t endedAt = -1;
      const int64_t startedAfter = Time::StepCount();
      _host->StartRoutine(NoteStepAfter(PhysicsSeconds(0.1f), &endedAt));
      while (endedAt < 0) {
        _clock.Advance(frame);
        FrameLoop::RunFrame();
      }
      EXPECT_EQ(endedAt - startedAfter, 6) << frameTicks << " ticks a frame, " << shift;
    }
  }
}

Routine StopItself(std::string* trace, const RoutineHandle* own) {
  co_await NextFrame();
  // Stop does not cut the routine off here: it runs on to the next co_await and is not resumed
  // from there.
  own->Stop();
  *trace += "ran on";
  co_await NextFrame();
  *trace += " too far";
}

TEST_F(RoutineTest, ARoutineThatStopsItselfRunsToItsNextWait) {
  RoutineHandle handle;
  // The routine needs the address of its handle before the handle is assigned, and reads it only
  // after its first wait, when the assignment is done.
  handle = _host->StartRoutine(StopItself(&_trace, &handle));
  RunFrames(3);
  EXPECT_EQ(_trace, "ran on");
  // The handle still refers to the ended routine, and stopping it once more is allowed.
  EXPECT_TRUE(handle && !handle.IsRunning());
  handle.Stop();
}

TEST_F(RoutineTest, DeactivatingTheHostEndsItForGoodButDisablingDoesNot) {
  const RoutineHandle handle = _host->StartRoutine(Say(Seconds(1), "late"));
  _host->SetEnabled(false);
  EXPECT_TRUE(handle.IsRunning());
  _host->Host().SetActive(false);
  // On an inactive object StartRoutine gives back an empty handle.
  EXPECT_FALSE(_host->StartRoutine(Say(NextFrame(), "inactive")));
  _host->Host().SetActive(true);
  TakeTrace();
  RunSeconds(2);
  EXPECT_EQ(_trace, "");
}

Routine CountTo2(std::string* said) {
  *said += "1";
  co_await Seconds(1);
  *said += "2";
}

TEST_F(RoutineTest, StartingRunsToTheFirstWaitAndAHostThatDiesInMidWaitEndsIt) {
  for (const bool isImmediate : {false, true}) {
    Object& doomed = Object::Create("Doomed");
    std::string said;
    // The first part runs inside StartRoutine, so the 1 is there before any frame.
    const RoutineHandle handle = doomed.Add<Probe>(_trace).StartRoutine(CountTo2(&said));
    EXPECT_EQ(said, "1");
    RunSeconds(0.5);
    isImmediate ? doomed.DestroyNow() : doomed.Destroy();
    RunSeconds(1);
    EXPECT_EQ(said, "1");
    EXPECT_TRUE(handle && !handle.IsRunning());
  }
}

Routine Throw() {
  co_await NextFrame();
  throw std::runtime_error("inner");
}

Routine AwaitBoth(std::string* trace, RoutineHandle started, Routine nested) {
  co_await started;
  *trace += "1";
  // A routine handed over unstarted begins only here: b comes after both 1s, though its wait is a
  // single frame.
  co_await std::move(nested);
  *trace += "2";
}

TEST_F(RoutineTest, AwaitsOtherRoutinesAndEndsWithANestedException) {
  const RoutineHandle first = _host->StartRoutine(Say(Seconds(0.5f), "a"));
  _host->StartRoutine(AwaitBoth(&_trace, first, Say(NextFrame(), "b")));
  _host->StartRoutine(AwaitBoth(&_trace, first, Throw()));
  RunSeconds(1);
  // Both waiters resume from the one handle; the exception ends its waiter before the 2 and is
  // reported as a fault.
  EXPECT_EQ(_trace, "a11b2");
  EXPECT_THAT(TakeFaults(), ElementsAre("inner"));
}

}  // namespace
}  // namespace engine
