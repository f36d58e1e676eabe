// Lowers the render resolution on a device that cannot hold the frame rate in races. It measures
// during a race, changes between two panels, and stores the result once it has found it.
#pragma once

#include "foundation/prelude.h"
#include "ui_framework/content_type.h"

namespace zubo {

class ResolutionController : public Component {
 public:
  static inline Event<> ResolutionFinished;
  static inline Event<> AdjustmentEnd;
  // The last resolution set.
  static inline float Width = 0;
  static inline float Height = 0;
  // One plus the reduction as a share; dragging is scaled by it.
  static inline float Multiplier = 1;

  // A percentage of 0 applies the registered one.
  void ReduceResolution(float percent);

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnPanelOpening(ContentType panel);
  void OnPanelClosing();
  Routine Sample();
  void Decide();
  void RegisterReduction(float percent);
  void EndAdjustment(float finalPercent);

  const QenLog _log{"ResolutionController", DebugLevels::Warning};
  RoutineHandle _sampler;
  float _smoothedFrameTime = 0;
  float _aspectRatio = 1;
  float _percent = 0;
  // Both are reductions in percent.
  float _currentResolutionMultiplier = 0;
  float _oldResolutionMultiplier = 0;
  int _sampleCount = 0;
  float _averageFps = 0;
  float _lastFps = 0;
};

}  // namespace zubo
