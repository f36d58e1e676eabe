/*
 * Walks towards the best setting, one snapshot at a time. A snapshot's average is recorded and, if
 * too low, held until ApplyResult uses it, at once or on a later call. TakeStep then weighs the
 * frame rate against the target and the previous snapshot, and either ends the tuning or requests
 * another setting.
 */
#include "game_management/live_tune/tol_gm_live_tune.h"

namespace TollikGM {
namespace {

// At or below these the device will not reach its target, which is then halved.
constexpr float MinimumInitialFps = 20;
constexpr int LowQuality = 5;
constexpr float MinimumFpsAtLowQuality = 40;

// All as shares of the target frame rate.
constexpr float TargetReached = 0.9f;
// At a target of 60 FPS, reached means above 54 and well reached above 57. A large gain is more
// than 18 FPS, a small change less than 3 and a large loss more than 12.
constexpr double TargetWellReached = 0.95;
constexpr double LargeGain = 0.3;
constexpr double SmallChange = 0.05;
constexpr double LargeLoss = -0.2;

}  // namespace

void TolGmLiveTune::TakeSnapshot(int duration, bool applyOnCompleted) {
  if (!CanTune()) return;
  _log.Debug("Taking Snapshot");
  const auto onSampled = [=, this](float fps) { OnSnapshotSampled(fps, applyOnCompleted); };
  _sampler.TakeSample(duration * SampleRate, SampleRate, Bind(this, onSampled));
}

void TolGmLiveTune::OnSnapshotSampled(float averageFps, bool applyOnCompleted) {
  _log.Debug(fmt::format("## Average FPS: {}", averageFps));
  RecordSample(averageFps);
  if (IsFastEnough(averageFps)) {
    _log.Debug(fmt::format("Average FPS: {}, No need to Apply Result!", averageFps));
    // Such a snapshot is not held for ApplyResult and does not count as the previous one later.
    return;
  }
  // Only the first slow snapshot sets this, and only if no quick tune has done so before.
  if (_lastSnapshotFps <= 0 && _initialFps == Unmeasured) {
    _initialFps = TruncateToInt(averageFps);
    _log.Debug(fmt::format("Initial FPS: {}", _initialFps));
  }
  _previousSnapshotFps = std::exchange(_lastSnapshotFps, averageFps);
  _isWaitingForApply = true;
  if (applyOnCompleted) ApplyResult();
}

void TolGmLiveTune::ApplyResult() {
  if (_isTuningCompleted) {
    _log.Debug("Tuning is already completed");
    return;
  }
  // The flag is cleared even when the next check returns early, so that another snapshot can be
  // taken.
  if (!std::exchange(_isWaitingForApply, false)) {
    _log.Debug("No Snapshot to Apply");
    return;
  }
  if (_isConfigApplied && _previousSnapshotFps < 0) {
    _log.Debug("Config applied but previous snapshot is NOT available. Wait for next capture.");
    return;
  }
  const float last = _lastSnapshotFps;
  if (last <= MinimumInitialFps ||
      (_currentSetting <= LowQuality && last <= MinimumFpsAtLowQuality)) {
    // The lower target stays for later steps and can be halved again. At setting 4 with 38 FPS, 60
    // becomes 30, and 38 / 30 then counts as reached. The minimum of 1 keeps the divisions below
    // from dividing by zero.
    _targetFrameRate = std::max(_targetFrameRate / 2, 1);
  }
  const auto target = static_cast<float>(_targetFrameRate);
  const float fpsToTarget = last / target;
  // Without a previous snapshot the field is -1, so the result is a little above the plain share:
  // 40 FPS of 60 gives 41 / 60.
  const float increase = (last - _previousSnapshotFps) / target;
  _log.Debug(
      fmt::format("FpsToTarget: {},\nIncreaseInLastTry: {},\nFpsOnPreviousSnapshot: {},\n"
                  "CurrentQualitySetting: {}",
                  fpsToTarget, increase, _previousSnapshotFps, _currentSetting));
  TakeStep(fpsToTarget, increase);
}

void TolGmLiveTune::TakeStep(float fpsToTarget, double increase) {
  // The last condition keeps that -1 from passing for a large gain on the first snapshot.
  if (fpsToTarget > TargetWellReached && increase > LargeGain && _previousSnapshotFps >= 0) {
    _log.Debug("Target FPS is reached. But There was too big difference try higher value");
    Bisect(+1);
  } else if (fpsToTarget > TargetReached) {
    _log.Debug("Target FPS is reached");
    SetFinalQualitySetting(_currentSetting);
  } else if (std::abs(increase) < SmallChange) {
    _log.Debug(
        fmt::format("Nothing changed on last try, stay! targetFrameRate:{}", _lastSnapshotFps));
    SetFinalQualitySetting(_currentSetting);
  } else if (increase < LargeLoss) {
    _log.Debug("Gone too bad, try lower value");
    Bisect(-1);
  } else if (increase < -SmallChange) {
    _log.Debug("Gone a little bad, go back and stay");
    SetQualitySetting(_previousSetting);
    // Going back to a setting that was measured has finished the tuning already.
    if (!_isTuningCompleted) SetFinalQualitySetting(_currentSetting);
  } else {
    _log.Debug("Got better");
    // Goes down by at least one, so that the walk moves on. From 10 at 40 FPS of 60 the computed 7
    // is below 9 and is taken. At 1 the clamp in SetQualitySetting leaves the setting unchanged.
    SetQualitySetting(std::min(ComputeSetting(_lastSnapshotFps), _currentSetting - 1));
  }
}

void TolGmLiveTune::Bisect(int stepWhenAdjacent) {
  const int middle = RoundToInt((_previousSetting + _currentSetting) * 0.5);
  // From 10 and 4 the middle is 7. When rounding gives the current setting back, the step is used
  // instead, since the same setting would bring nothing new.
  SetQualitySetting(middle != _currentSetting ? middle : _currentSetting + stepWhenAdjacent);
}

}  // namespace TollikGM
