/*
 * Drives a frame in a fixed order: loading, starts and input, then the physics steps, the frame
 * callbacks, layout and drawing, and last the removal of what was destroyed. Focus, pause and quit
 * events go straight to the world, outside that order.
 */
#include "engine/scene/frame_loop.h"

#include "engine/core/statics.h"
#include "engine/core/system.h"
#include "engine/core/time.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

bool hasLostFocus = false;
const StaticReset reset(hasLostFocus);

}  // namespace

void FrameLoop::RunFrame() {
  World& world = World::Get();
  Time::BeginFrame();
  RunSystems(Phase::Loading);
  world.RunStarts();
  RunSystems(Phase::Input);
  RunSystems(Phase::Network);

  RunSystems(Phase::BeforeSteps);
  // Runs as often as `BeginStep` allows, perhaps not at all in a given frame, so per-frame work
  // belongs outside the loop.
  while (Time::BeginStep()) {
    RunSystems(Phase::StepTweens);
    RunSystems(Phase::StepStateMachines);
    world.RunPhysicsStep();
    RunSystems(Phase::Solve);
    ResumeRoutines(ResumePoint::Step);
  }
  RunSystems(Phase::AfterSteps);

  world.RunFrame();
  ResumeRoutines(ResumePoint::Frame);
  RunSystems(Phase::Tweens);
  RunSystems(Phase::StateMachines);
  RunSystems(Phase::Poses);
  world.RunAfterFrame();
  // A second round, for components that came up since the first one, ahead of layout and drawing.
  world.RunStarts();
  RunSystems(Phase::Layout);
  RunSystems(Phase::Draw);

  ResumeRoutines(ResumePoint::EndOfFrame);
  // Comes after drawing and the last routines, since pointers to objects are good until the end of
  // the frame.
  world.FinishDestruction();
  RunSystems(Phase::FrameEnd);
}

bool FrameLoop::HasFocus() { return !hasLostFocus; }

void FrameLoop::SetFocus(bool hasFocus) {
  // Set before the callbacks, so that `HasFocus` already gives them the new answer.
  hasLostFocus = !hasFocus;
  World::Get().NotifyFocus(hasFocus);
}

void FrameLoop::SetPaused(bool isPaused) { World::Get().NotifyPause(isPaused); }
void FrameLoop::NotifyQuit() { World::Get().NotifyQuit(); }

}  // namespace engine
