/*
 * Chooses a starting quality setting once the client is initialized, and applies, stores and
 * reports settings. A stored or received value goes through ApplyConfig, a measured one through
 * OnQuickTuneSampled, and both end in SetQualitySetting. That method compares each request with
 * the settings already measured: a return to one of them ends the tuning with the best sample.
 * Snapshots during play share the same samples and flags.
 */
#include "game_management/live_tune/tol_gm_live_tune.h"

#include "engine/render/screen.h"
#include "game_management/client/tol_gm.h"
#include "game_management/client/tol_gm_helper.h"
#include "game_management/coroutine/coroutine_controller.h"
#include "game_management/utils/internet_connection_controller.h"

namespace TollikGM {
namespace {

using Sample = std::pair<int, float>;

// The -1 means that nothing is stored, which is why LoadConfig tests for 0 or more.
constexpr StoredInt StoredSetting{"qualitySetting", -1};
constexpr StoredFlag LocalSwitch{"LiveTuneEnabled", true};

constexpr int QuickTuneSampleCount = 30;
constexpr int QuickTuneSampleRate = 15;
// With a target of 60 FPS an average must be above 45 to count as fast enough.
constexpr float FastEnoughShare = 0.75f;

}  // namespace

TolGmLiveTune::TolGmLiveTune() {
  TolGm::DoAfterInitialized(Bind(this, &TolGmLiveTune::OnClientInitialized));
}

bool TolGmLiveTune::IsLiveTuneEnabled() const { return _isEnabledByService && LocalSwitch.Get(); }

void TolGmLiveTune::SetLiveTuneEnabled(bool isEnabled) { LocalSwitch.Set(isEnabled); }

void TolGmLiveTune::OnClientInitialized() {
  // Until this line runs the service's flag is false, so CanTune refuses both quick tunes and
  // snapshots.
  _isEnabledByService = TolGm::GameSettings().LiveTuneEnabled;
  if (!IsLiveTuneEnabled()) return;
  // The size is taken before any setting is applied, because a setting changes the render
  // resolution.
  _initialWidth = Screen::Width();
  _initialHeight = Screen::Height();
  _source = LiveTuneSource::None;
  CoroutineController::DoAfterFixedUpdate(Bind(this, &TolGmLiveTune::LoadConfig));
}

void TolGmLiveTune::LoadConfig() {
  if (const int stored = StoredSetting.Get(); stored >= 0) {
    // Must come first: with the flag set, a stored result is applied without being measured again.
    _isTuningCompleted = true;
    _log.Debug(fmt::format("Local Config will be applied. QualitySetting: {}", stored));
    ApplyConfig(stored);
  } else if (!InternetConnectionController::HasConnection()) {
    QuickTune();
  } else {
    TolGm::DoAfterInitialized(Bind(this, &TolGmLiveTune::LoadRemoteConfig));
  }
}

void TolGmLiveTune::LoadRemoteConfig() {
  const auto received = TolGm::Parameters().Find("qualitySetting");
  if (!received) {
    _log.Debug("Server did NOT return any QualitySetting");
    QuickTune();
  } else if (const auto setting = received->As<int>()) {
    // A received setting does not complete the tuning, so snapshots may still move away from it.
    _source = LiveTuneSource::Remote;
    _log.Debug(fmt::format("Received QualitySetting from Server. QualitySetting: {}", *setting));
    ApplyConfig(*setting);
  } else {
    _log.Error("Server returned MALFORMED QualitySetting");
    QuickTune();
  }
}

void TolGmLiveTune::ApplyConfig(int qualitySetting) {
  _receivedSetting = qualitySetting;
  // Makes ApplyResult pass over the first snapshot, which has no earlier one to be compared with.
  _isConfigApplied = true;
  _log.Info(fmt::format("Config will be applied. QualitySetting: {}", qualitySetting));
  SetQualitySetting(qualitySetting);
}

bool TolGmLiveTune::CanTune() const {
  if (!IsLiveTuneEnabled()) {
    _log.Debug("LiveTune is DISABLED");
  } else if (_isTuningCompleted) {
    _log.Debug("Tuning is already completed");
  } else if (_isWaitingForApply) {
    // A snapshot that was not applied on completion blocks further ones until ApplyResult has used
    // it up.
    _log.Warning("There is unapplied results. Snapshot will NOT be taken");
  } else {
    return true;
  }
  return false;
}

void TolGmLiveTune::RecordSample(float averageFps) {
  // One sample is kept for each setting, the first. SetQualitySetting also reads this list as the
  // settings already visited.
  if (std::ranges::count(_previousSamples, _currentSetting, &Sample::first) > 0) {
    _log.Warning("Sample is ALREADY recorded");
  } else {
    _previousSamples.emplace_back(_currentSetting, averageFps);
  }
}

bool TolGmLiveTune::IsFastEnough(float averageFps) const {
  return averageFps / static_cast<float>(_targetFrameRate) > FastEnoughShare;
}

int TolGmLiveTune::ComputeSetting(float averageFps) const {
  constexpr float Span = HighestQuality - LowestQuality;
  // Maps 0 FPS to the lowest setting and the target to the highest, in a straight line. At a
  // target of 60, 40 FPS gives 40 * 9 / 60 + 1 = 7, while 80 FPS gives 13, which is clamped to 10.
  const float setting = averageFps * Span / static_cast<float>(_targetFrameRate) + LowestQuality;
  return std::clamp(RoundToInt(setting), LowestQuality, HighestQuality);
}

void TolGmLiveTune::QuickTune() {
  if (!CanTune()) return;
  _log.Debug("QuickTune is started. Taking sample");
  _sampler.TakeSample(QuickTuneSampleCount, QuickTuneSampleRate,
                      Bind(this, &TolGmLiveTune::OnQuickTuneSampled));
}

void TolGmLiveTune::OnQuickTuneSampled(float averageFps) {
  // The sample belongs to the setting that was active while measuring, so it is recorded before
  // the setting changes.
  RecordSample(averageFps);
  if (IsFastEnough(averageFps)) {
    _log.Debug(fmt::format("Average FPS: {}, No need to QuickTune!", averageFps));
    // Leaves the current setting as it is: nothing is applied, stored or marked as completed.
    return;
  }
  _initialFps = TruncateToInt(averageFps);
  const int setting = ComputeSetting(averageFps);
  _log.Debug(fmt::format("QuickTune is finished. Average FPS: {}, QualitySetting: {}", averageFps,
                         setting));
  SetQualitySetting(setting);
}

void TolGmLiveTune::SetQualitySetting(int qualitySetting) {
  int setting = std::clamp(qualitySetting, LowestQuality, HighestQuality);
  // Asking for the current setting again is no loop, even if it was measured. It is only applied
  // once more, and _previousSetting stays.
  if (setting == _currentSetting) {
    Apply();
    return;
  }
  // Say 10 was measured at 30 FPS and 5 at 44, and 5 is current. A request for 10 then counts as a
  // loop, 5 is chosen as the best, and the tuning ends there with 44 FPS.
  const bool isLooping = std::ranges::count(_previousSamples, setting, &Sample::first) > 0;
  if (isLooping) setting = ChooseBestSample();
  _log.Debug(fmt::format("Set QualitySetting: {}", setting));
  _previousSetting = std::exchange(_currentSetting, setting);
  Apply();
  // Comes after Apply, which sets the full target frame rate. The final step then replaces that
  // with the measured one.
  if (isLooping) SetFinalQualitySetting(setting);
}

int TolGmLiveTune::ChooseBestSample() {
  _log.Debug("We are in a loop, choose best sample and continue");
  // The list must not be empty, which holds because the caller has just found a match in it. Of
  // equal frame rates the one measured first wins.
  const auto [setting, fps] = *std::ranges::max_element(_previousSamples, {}, &Sample::second);
  _log.Debug(fmt::format("## BEST SAMPLE: QualitySetting: {}, FPS: {}", setting, fps));
  // SetFinalQualitySetting takes its frame rate from this field, so it has to belong to the chosen
  // sample.
  _lastSnapshotFps = fps;
  return setting;
}

void TolGmLiveTune::Apply() {
  Screen::SetTargetFrameRate(_targetFrameRate);
  Screen::SetVerticalSync(false);
  // Raised even when the setting has not changed, so handlers must cope with repeats.
  QualitySettingsApplied.Raise(_currentSetting);
}

void TolGmLiveTune::SetTargetFPS(int targetFps) {
  // Reaches the screen only with the next Apply, but counts at once in the calculations, which
  // divide by it.
  _targetFrameRate = targetFps;
  _log.Warning(fmt::format("WARNING: Target FPS is set to {}", targetFps));
}

void TolGmLiveTune::SetFinalQualitySetting(int qualitySetting) {
  _isTuningCompleted = true;
  _log.Info(fmt::format("Best value for Quality Setting is: {}, best FPS available: {}",
                        qualitySetting, _lastSnapshotFps));
  StoredSetting.Set(qualitySetting);
  // The device is held to what it reached: 44.8 FPS becomes a target of 44.
  const int finalFps = TruncateToInt(_lastSnapshotFps);
  Screen::SetTargetFrameRate(finalFps);
  // A final setting equal to the received one keeps its source. With nothing received the field is
  // 0, which no setting from 1 to 10 equals.
  if (qualitySetting != _receivedSetting) _source = LiveTuneSource::Runtime;
  ReportPerformance(qualitySetting, _initialFps, finalFps);
  TuningCompleted.Raise(qualitySetting, finalFps, _source);
}

void TolGmLiveTune::ReportPerformance(int qualitySetting, int initialFps, int finalFps) {
  // The key is shared, so a second report is refused while one is still being sent.
  CoroutineController::StartCoroutine(SendPerformanceReport(qualitySetting, initialFps, finalFps),
                                      "TolGmLiveTuneSendPerformanceReport");
}

Routine TolGmLiveTune::SendPerformanceReport(int qualitySetting, int initialFps, int finalFps) {
  if (!TolGm::IsInitialized()) {
    _log.Warning("TolGm is NOT Initialized yet!");
    co_return;
  }
  const TolGmConfig& config = TolGm::Config();
  _log.Debug(
      fmt::format("PerformanceReport:\nplayerId:{}\ngameId: {}\nqualitySetting: {}\ninitialFps: "
                  "{}\nfinalFps: {}",
                  TolGm::PlayerId(), config.GameId, qualitySetting, initialFps, finalFps));
  HttpForm form = TolGm::CreateRequest();
  form.Add("deviceModel", config.DeviceModel)
      .Add("deviceOs", config.DeviceOs)
      .Add("qualitySetting", qualitySetting)
      .Add("initialFps", initialFps)
      .Add("finalFps", finalFps);
  const HttpRequest request = TolGmHelper::Post("/performance", form);
  co_await request;
  if (!TolGmHelper::IsStatusOk(request)) {
    _log.Error(TolGmHelper::DescribeRejection("Performance report", request));
  } else if (TolGmHelper::GetServerResult(request.Body())) {
    _log.Info("Performance report is sent!");
  }
}

}  // namespace TollikGM
