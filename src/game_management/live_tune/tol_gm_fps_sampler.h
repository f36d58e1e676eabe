// Measures the frame rate over a stretch of real time, leaving out the odd hitch.
#pragma once

#include "game_management/kit_prelude.h"

namespace TollikGM {

class TolGmFpsSampler : public Trackable {
 public:
  using Callback = std::function<void(float averageFps)>;

  // `sampleRate` is for each second. A second sampling is refused while one runs.
  void TakeSample(int sampleCount, int sampleRate, Callback callback);

  // The values within `k` standard deviations of the mean, in their order.
  static std::vector<float> SkipOutliers(std::span<const float> values, double k);
  static double StandardDeviation(std::span<const float> values);

 private:
  Routine Sample(int sampleCount, int sampleRate, Callback callback);

  std::vector<float> _samples;
};

}  // namespace TollikGM
