/*
 * Runs delayed callbacks through a paused clock and a change of scene, collecting what fires in
 * one string, so that both the order and any missing call show up.
 */
#include "foundation/coroutine_controller.h"

#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace zubo {
namespace {

using CoroutineControllerTest = EngineTest;

TEST_F(CoroutineControllerTest, DelaysOutliveAPauseAndASceneButNotTheirOwner) {
  std::string calls;
  CoroutineController::DoAfterGivenTime(1, Forever, [&] { calls += "late"; });
  CoroutineController::DoAfterGivenTime(0.5f, Forever, [&] { calls += "early "; });
  CoroutineController::DoAfterGivenTime(0.5f, &Object::Create("Screen"), [&] { calls += "owned"; });
  // Each callback copies call, because the loop variable is gone by the time it runs.
  for (const char* call : {"1", "2", "3 "}) {
    CoroutineController::DoAfterFixedUpdate(Forever, [&calls, call] { calls += call; });
  }
  Time::SetScale(0);
  // Loading another scene takes Screen with it, so the delay it owns never adds its text.
  Scenes::Register("Other", {});
  Scenes::Load("Other");

  RunSeconds(1.1);
  EXPECT_EQ(calls, "123 early late");
}

TEST_F(CoroutineControllerTest, StoppingNothingOnlyWarns) {
  CoroutineController::Instance().StopChildCoroutine(nullptr);
  EXPECT_THAT(TakeLog(LogChannel::Warning), testing::ElementsAre("coroutine doesn't exist!"));
}

}  // namespace
}  // namespace zubo
