// Watches the frames of a run: their wall and processor time, their draw calls and what the physics
// steps allocate. It can also draw each frame, as the window would.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/system.h"

namespace zubo::bench {

struct FrameSample {
  double WallMs = 0;
  // Of every thread of the process, the graphics driver's included.
  double CpuMs = 0;
  int DrawCalls = 0;
  float Overdraw = 0;
  // Of the frame's one physics step; none in a frame with no step or with several.
  std::optional<size_t> StepAllocations;
};

class FrameProbe : public engine::System {
 public:
  // Both stay off until a scenario reaches the part that it measures.
  bool IsRecording = false;
  bool Draws = false;

  void Run(engine::Phase phase) override;

  // The frames recorded since the last call.
  std::vector<FrameSample> TakeFrames();

 private:
  void EndFrame();

  std::vector<FrameSample> _frames;
  std::chrono::steady_clock::time_point _frameStart;
  std::chrono::steady_clock::duration _answerWaitsAtStart{};
  double _cpuStart = -1;
  size_t _allocationsAtSteps = 0;
  int _stepsInFrame = 0;
  std::optional<size_t> _stepAllocations;
};

}  // namespace zubo::bench
