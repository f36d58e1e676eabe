// Picks a quality setting, from 1 to 10, at which the device holds its frame rate. The controller
// turns the setting into a render resolution.
#pragma once

#include "game_management/live_tune/tol_gm_fps_sampler.h"

namespace TollikGM {

enum class LiveTuneSource : int32_t { None = 0, Remote = 1, Runtime = 2 };

// At start a stored setting comes first, then the service's, and else one quick tune. A game may
// also walk towards the best setting with snapshots during play; only that result is stored.
class TolGmLiveTune : public Trackable {
 public:
  static constexpr int LowestQuality = 1;
  static constexpr int HighestQuality = 10;
  // Of a snapshot, for each second.
  static constexpr int SampleRate = 10;

  TolGmLiveTune();

  // Both the service and the local switch must allow it; only the switch can be set.
  bool IsLiveTuneEnabled() const;
  void SetLiveTuneEnabled(bool isEnabled);

  bool IsTuningCompleted() const { return _isTuningCompleted; }
  int InitialWidth() const { return _initialWidth; }
  int InitialHeight() const { return _initialHeight; }

  // Measures for two seconds and jumps to the setting that this suggests.
  void QuickTune();
  // `duration` is in seconds.
  void TakeSnapshot(int duration, bool applyOnCompleted);
  // Takes one step of the walk, by the last snapshot.
  void ApplyResult();

  void SetQualitySetting(int qualitySetting);
  void SetTargetFPS(int targetFps);
  void ReportPerformance(int qualitySetting, int initialFps, int finalFps);

  Event<int /*qualitySetting*/> QualitySettingsApplied;
  Event<int /*qualitySetting*/, int /*fps*/, LiveTuneSource> TuningCompleted;

 private:
  static constexpr int Unmeasured = -1;

  void OnClientInitialized();
  void LoadConfig();
  void LoadRemoteConfig();
  void ApplyConfig(int qualitySetting);

  bool CanTune() const;
  void RecordSample(float averageFps);
  bool IsFastEnough(float averageFps) const;
  int ComputeSetting(float averageFps) const;
  void OnQuickTuneSampled(float averageFps);
  void OnSnapshotSampled(float averageFps, bool applyOnCompleted);

  void TakeStep(float fpsToTarget, double increase);
  void Bisect(int stepWhenAdjacent);
  int ChooseBestSample();
  void Apply();
  void SetFinalQualitySetting(int qualitySetting);
  Routine SendPerformanceReport(int qualitySetting, int initialFps, int finalFps);

  TolLog _log{"TolGmLiveTune", DebugLevels::Debug};
  TolGmFpsSampler _sampler;
  bool _isEnabledByService = false;
  bool _isTuningCompleted = false;
  bool _isWaitingForApply = false;
  bool _isConfigApplied = false;
  LiveTuneSource _source = LiveTuneSource::None;
  int _receivedSetting = 0;
  int _previousSetting = HighestQuality;
  int _currentSetting = HighestQuality;
  int _targetFrameRate = 60;
  int _initialWidth = 0;
  int _initialHeight = 0;
  int _initialFps = Unmeasured;
  float _previousSnapshotFps = Unmeasured;
  float _lastSnapshotFps = Unmeasured;
  // A setting with its average frame rate, in the order measured.
  std::vector<std::pair<int, float>> _previousSamples;
};

}  // namespace TollikGM
