#include "app_services/resolution_controller.h"

#include "engine/render/screen.h"
#include "engine/storage/preferences.h"
#include "foundation/coroutine_controller.h"
#include "foundation/display/display_metrics.h"
#include "race/character/input_controller.h"
#include "ui_framework/nav.h"

namespace zubo {
namespace {

constexpr std::string_view StoredKey = "ResolutionMultiplier";
constexpr float NothingStored = -1;
constexpr float KeepNative = 100;
constexpr float LargestReduction = 40;
constexpr float TargetFps = 60;
constexpr float GoodFps = 55;
constexpr float WorthwhileGain = 5;
constexpr int LeastSamples = 10;
constexpr float SampleSeconds = 0.5f;
constexpr float Smoothing = 0.1f;

const StaticReset reset([] {
  ResolutionController::Width = 0;
  ResolutionController::Height = 0;
  ResolutionController::Multiplier = 1;
  InputController::VerticalDragScale = 1;
});

}  // namespace

void ResolutionController::OnStart() {
  _aspectRatio = DisplayMetrics::AspectRatio();
  _log.Debug(fmt::format("Aspect Ratio is {} (Currently Using)", _aspectRatio));
  const float stored = Preferences::GetFloat(StoredKey, NothingStored);
  _log.Warning(fmt::format("{}: {}", StoredKey, stored));

  if (stored == KeepNative) {
    _log.Warning("Resolution is 100, no need to change.");
  } else if (stored != NothingStored) {
    _log.Warning(fmt::format("Applying preset as :{} percent", stored));
    ReduceResolution(stored);
  } else {
    Nav::Panel()->Opening.Subscribe(this, &ResolutionController::OnPanelOpening);
    Nav::Panel()->Closing.Subscribe(this, &ResolutionController::OnPanelClosing);
  }
}

void ResolutionController::OnFrame() {
  _smoothedFrameTime = Lerp(_smoothedFrameTime, Time::RealDelta(), Smoothing);
}

void ResolutionController::OnPanelOpening(ContentType panel) {
  if (!IsRacePanel(panel) || _sampler.IsRunning()) return;
  _sampler = CoroutineController::Instance().StartChildCoroutine(Sample());
  _log.Warning("Sampling has started.");
}

Routine ResolutionController::Sample() {
  float total = 0;
  _sampleCount = 0;
  _averageFps = 0;
  while (true) {
    co_await Seconds(SampleSeconds);
    if (Nav::Popup()->ActiveType() == ContentType::PausePopup) continue;
    total += 1 / _smoothedFrameTime;
    _averageFps = total / static_cast<float>(++_sampleCount);
  }
}

void ResolutionController::OnPanelClosing() {
  if (!_sampler.IsRunning()) return _log.Warning("No active sampling found.");
  _sampler.Stop();
  if (_lastFps == 0) {
    if (_averageFps > GoodFps) {
      _log.Warning("Average fps is above 55 on first sampling, no need to continue.");
      return EndAdjustment(KeepNative);
    }
    _log.Warning(fmt::format("First time sampling: {}", _averageFps));
  }
  if (_sampleCount < LeastSamples) return _log.Warning("Not enough sample to adjust resolution.");

  Decide();
  _lastFps = _averageFps;
}

void ResolutionController::Decide() {
  const float current = _currentResolutionMultiplier;
  const float old = _oldResolutionMultiplier;
  const float gap = TargetFps - _averageFps;
  const bool hasHelped = _averageFps - _lastFps >= WorthwhileGain;

  if (_averageFps > GoodFps && !hasHelped) {
    _log.Warning("FPS > 55 Resolution did not give at least 5 fps.");
    EndAdjustment(current);
  } else if (_averageFps > GoodFps) {
    _log.Warning("FPS > 55 Trying to find optimal spot.");
    RegisterReduction(std::midpoint(old, current));
  } else if (_lastFps == 0) {
    _log.Warning("First time reduction.");
    RegisterReduction(gap);
  } else if (!hasHelped) {
    _log.Warning(
        fmt::format("FPS < 55 Reduction did not WORK! (didn't give 5 fps) \nPROBABLY CPU BOUND, "
                    "reverting to {}",
                    old));
    RegisterReduction(old);
    EndAdjustment(old);
  } else {
    _log.Warning(fmt::format(
        "Reduction INCREASED FPS!!\nStill under 55, trying to find optimal fps, current{} plus {}",
        current, gap));
    RegisterReduction(current + gap);
  }
}

void ResolutionController::RegisterReduction(float percent) {
  PanelView& panel = *Nav::Panel()->ActivePanelView();
  Nav::Panel()->IsBlocked = true;
  _percent = percent;
  panel.Closed.Subscribe(this, [this, &panel] {
    panel.Closed.UnsubscribeAll(this);
    ReduceResolution(0);
  });
}

void ResolutionController::ReduceResolution(float percent) {
  if (percent != 0) _percent = percent;
  _log.Warning(fmt::format("REDUCTION AT {} PERCENT!", _percent));
  const float reduction = std::clamp(std::ceil(_percent), 0.0f, LargestReduction);
  _log.Warning(fmt::format("CLAMPED REDUCTION AT {} PERCENT!", reduction));
  _oldResolutionMultiplier = std::exchange(_currentResolutionMultiplier, reduction);

  Height = std::floor(static_cast<float>(Screen::NativeResolution().y) * (100 - reduction) / 100);
  Width = std::floor(Height * _aspectRatio);
  Screen::SetResolution({TruncateToInt(Width), TruncateToInt(Height)});
  Multiplier = 1 + reduction / 100;
  InputController::VerticalDragScale = Multiplier;
  Nav::Panel()->IsBlocked = false;
  ResolutionFinished.Raise();
}

void ResolutionController::EndAdjustment(float finalPercent) {
  _log.Warning(fmt::format("END OF ADJUSTMENT. Final resolution is :{}%", finalPercent));
  Preferences::SetFloat(StoredKey, finalPercent);
  Nav::Panel()->Opening.UnsubscribeAll(this);
  Nav::Panel()->Closing.UnsubscribeAll(this);
  AdjustmentEnd.Raise();
}

}  // namespace zubo
