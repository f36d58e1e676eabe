// The time of the current frame. It is read from the clock once, when the frame begins.
#pragma once

#include <cstdint>

#include "engine/core/date_time.h"

namespace engine {

class Time {
 public:
  static constexpr float StepSeconds = 0.02f;
  static constexpr TimeSpan Step = std::chrono::milliseconds(20);
  // A frame at the cap of 60 a second.
  static constexpr TimeSpan Frame = TimeSpan::FromTicks(166'667);

  // Game seconds since the last frame; inside a physics step, the step's length.
  static float Delta();
  static float RealDelta();
  static float SmoothDelta();
  // Game time since the first frame; inside a physics step, the time at which that step ends.
  static TimeSpan Game();
  static TimeSpan Real();
  static float GameSeconds() { return static_cast<float>(Game().TotalSeconds()); }
  static float RealSeconds() { return static_cast<float>(Real().TotalSeconds()); }

  // At 0 frames and real-time waits go on, while physics steps, tweens and game time stand still.
  static float Scale();
  static void SetScale(float scale);

  static int64_t FrameCount();
  static int64_t StepCount();
  static bool IsInStep();
  // How far, from 0 to 1, the frame lies between the last physics step and the next.
  static float StepBlend();
  // How far the frame's game time lies past the start of the step that runs, or else of the next.
  static TimeSpan AheadOfStep();

 private:
  friend class FrameLoop;

  static void BeginFrame();
  // False when no step is due any more.
  static bool BeginStep();
};

}  // namespace engine
