#include "bench/frame_probe.h"

#include <ctime>

#include "engine/net/http.h"
#include "engine/render/renderer.h"
#include "support/allocation_counter.h"

namespace zubo::bench {
namespace {

double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

}  // namespace

void FrameProbe::Run(engine::Phase phase) {
  switch (phase) {
    case engine::Phase::BeforeSteps:
      _allocationsAtSteps = engine::AllocationCount();
      _stepsInFrame = 0;
      return;
    case engine::Phase::Solve: ++_stepsInFrame; return;
    case engine::Phase::AfterSteps:
      _stepAllocations.reset();
      if (_stepsInFrame == 1) _stepAllocations = engine::AllocationCount() - _allocationsAtSteps;
      return;
    case engine::Phase::Draw:
      if (Draws) engine::Renderer::DrawFrame();
      return;
    case engine::Phase::FrameEnd: return EndFrame();
    default: return;
  }
}

// A frame is timed from the end of the one before, so that the phases ahead of this system's own
// count too. On the virtual clock a frame awaits the answer to each request that it starts, which
// on the real one comes in beside the frames: that wait is left out of its time.
void FrameProbe::EndFrame() {
  const auto now = std::chrono::steady_clock::now();
  const auto answerWaits = engine::Http::AnswerWaits();
  const double cpu = ProcessCpuMs();
  if (IsRecording && _cpuStart >= 0) {
    const auto wall = now - _frameStart - (answerWaits - _answerWaitsAtStart);
    _frames.push_back({
        .WallMs = std::chrono::duration<double, std::milli>(wall).count(),
        .CpuMs = cpu - _cpuStart,
        .DrawCalls = Draws ? engine::Renderer::Stats().DrawCalls : 0,
        .Overdraw = Draws ? engine::Renderer::Stats().Overdraw : 0,
        .StepAllocations = _stepAllocations,
    });
  }
  _frameStart = now;
  _answerWaitsAtStart = answerWaits;
  _cpuStart = cpu;
}

std::vector<FrameSample> FrameProbe::TakeFrames() {
  _cpuStart = -1;
  return std::exchange(_frames, {});
}

}  // namespace zubo::bench
