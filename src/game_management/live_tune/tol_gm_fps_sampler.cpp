/*
 * Collects momentary frame rates in a keyed routine, drops those far from the mean and hands the
 * average of the rest to the callback.
 */
#include "game_management/live_tune/tol_gm_fps_sampler.h"

#include "game_management/coroutine/coroutine_controller.h"

namespace TollikGM {
namespace {

double MeanOf(std::span<const float> values) {
  if (values.empty()) return 0;
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

}  // namespace

void TolGmFpsSampler::TakeSample(int sampleCount, int sampleRate, Callback callback) {
  _samples.clear();
  CoroutineController::StartCoroutine(Sample(sampleCount, sampleRate, std::move(callback)),
                                      "TolGmFpsSamplerSample");
}

Routine TolGmFpsSampler::Sample(int sampleCount, int sampleRate, Callback callback) {
  while (std::ssize(_samples) < sampleCount) {
    co_await RealSeconds(1 / static_cast<float>(sampleRate));
    // This is the rate of a single frame, not an average since the last sample, so one slow frame
    // can give an outlier.
    _samples.push_back(1 / Time::RealDelta());
  }
  // When every sample lies just one deviation out, rounding can leave none.
  const std::vector<float> kept = SkipOutliers(_samples, 1);
  callback(static_cast<float>(MeanOf(kept.empty() ? _samples : kept)));
}

std::vector<float> TolGmFpsSampler::SkipOutliers(std::span<const float> values, double k) {
  const double mean = MeanOf(values);
  const double reach = k * StandardDeviation(values);
  std::vector<float> kept;
  // For 60, 60, 60 and 10 with k = 1 the mean is 47.5 and the reach about 21.7, so 10 is dropped.
  // The bound is inclusive, so that equal values, whose deviation is 0, are kept.
  std::ranges::copy_if(values, std::back_inserter(kept),
                       [=](double value) { return std::abs(value - mean) <= reach; });
  return kept;
}

double TolGmFpsSampler::StandardDeviation(std::span<const float> values) {
  if (values.empty()) return 0;
  const double mean = MeanOf(values);
  double squares = 0;
  for (const double value : values) squares += (value - mean) * (value - mean);
  // Divides by the full count, not by one less, so a single value gives 0 instead of a division by
  // zero.
  return std::sqrt(squares / static_cast<double>(values.size()));
}

}  // namespace TollikGM
