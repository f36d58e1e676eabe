/*
 * Turns the clock into the frame's game and real time and deals game time out in fixed physics
 * steps. `BeginFrame` comes first and moves both totals on; `BeginStep` is then called until it
 * returns false, and while a step runs, `Delta` and `Game` answer for the step instead of the
 * frame.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <optional>

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/core/statics.h"

namespace engine {
namespace {

// After a longer hitch the game slows down instead of running a burst of steps.
constexpr TimeSpan LongestFrame = std::chrono::milliseconds(250);
constexpr float Smoothing = 0.2f;

struct State {
  std::optional<TimeSpan> LastUptime;
  TimeSpan Game;
  TimeSpan Real;
  TimeSpan Stepped;
  float Delta = 0;
  float RealDelta = 0;
  float SmoothDelta = 0;
  float Scale = 1;
  int64_t FrameCount = 0;
  bool IsInStep = false;
};

State state;
const StaticReset reset(state);

}  // namespace

float Time::Delta() { return state.IsInStep ? StepSeconds : state.Delta; }
float Time::RealDelta() { return state.RealDelta; }
float Time::SmoothDelta() { return state.SmoothDelta; }
TimeSpan Time::Game() { return state.IsInStep ? state.Stepped : state.Game; }
TimeSpan Time::Real() { return state.Real; }
float Time::Scale() { return state.Scale; }
void Time::SetScale(float scale) { state.Scale = std::max(scale, 0.0f); }
int64_t Time::FrameCount() { return state.FrameCount; }
int64_t Time::StepCount() { return state.Stepped.Ticks() / Step.Ticks(); }
bool Time::IsInStep() { return state.IsInStep; }

float Time::StepBlend() {
  return Clamp01(static_cast<float>((state.Game - state.Stepped).TotalSeconds()) / StepSeconds);
}

TimeSpan Time::AheadOfStep() {
  // `BeginStep` has already moved `Stepped` to the end of the running step, so its start lies one
  // step back.
  return state.Game - (state.IsInStep ? state.Stepped - Step : state.Stepped);
}

void Time::BeginFrame() {
  const TimeSpan now = Clock::Uptime();
  // The first frame, also after a reset, has no earlier reading and counts as one `Frame`.
  const TimeSpan realDelta = state.LastUptime ? now - *state.LastUptime : Frame;
  // Caps game time only: a hitch of 1 s at scale 1 adds 250 ms to it, which is 12 steps and 10 ms
  // kept for later frames, but the full second to `Real`.
  const TimeSpan delta = std::min(realDelta, LongestFrame) * state.Scale;
  state.LastUptime = now;
  state.Real += realDelta;
  state.Game += delta;
  state.RealDelta = static_cast<float>(realDelta.TotalSeconds());
  state.Delta = static_cast<float>(delta.TotalSeconds());
  state.SmoothDelta = Lerp(state.SmoothDelta, state.Delta, state.FrameCount == 0 ? 1 : Smoothing);
  ++state.FrameCount;
}

bool Time::BeginStep() {
  state.IsInStep = state.Stepped + Step <= state.Game;
  if (state.IsInStep) state.Stepped += Step;
  return state.IsInStep;
}

}  // namespace engine
