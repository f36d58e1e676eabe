#include "engine/device/frame_pace.h"

#include <algorithm>

#include "engine/device/input.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

using Clock = FramePace::Clock;

Clock::duration PeriodOf(int rate) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / std::max(rate, 1);
}

}  // namespace

bool FramePace::MayDraw(Sight sight, int targetRate, Clock::time_point now) const {
  if (!sight.IsShown) return false;
  const Clock::duration tick = Period(sight, targetRate, now);
  if (!sight.HasFocus) return !HasDrawnSince(now, UnfocusedDrawRate, tick);
  const Clock::duration unattended = now - _lastInput;
  if (unattended >= AwayAfter) return !HasDrawnSince(now, AwayDrawRate, tick);
  if (unattended >= AmbientAfter) return !HasDrawnSince(now, targetRate / 2, tick);
  return true;
}

void FramePace::EndFrame(Clock::time_point now, bool hasShownChange, Attention attention) {
  if (hasShownChange) _lastChange = _lastDraw = now;
  if (attention.IsPresent()) _lastInput = now;
}

FramePace::Attention FramePace::Observe(bool hasInput) {
  const auto touches = Input::Touches();
  const bool isHeld =
      std::ranges::any_of(touches, [](const Touch& touch) { return !touch.IsOver(); });
  return {.HasInput = hasInput, .IsHeld = isHeld, .IsLive = Screen::ShowsLivePlay()};
}

Clock::duration FramePace::Period(Sight sight, int targetRate, Clock::time_point now) const {
  if (!sight.IsShown) return PeriodOf(HiddenTickRate);
  if (!sight.HasFocus || IsStill(now)) return PeriodOf(std::min(SlowTickRate, targetRate));
  return PeriodOf(targetRate);
}

bool FramePace::WakesForInput(Sight sight, int targetRate, Clock::time_point now) const {
  return Period(sight, targetRate, now) > PeriodOf(targetRate);
}

bool FramePace::IsStill(Clock::time_point now) const {
  return now - std::max(_lastChange, _lastInput) >= StillAfter;
}

// Frames come a little early or late, so a draw that falls due within half a tick is due.
bool FramePace::HasDrawnSince(Clock::time_point now, int rate, Clock::duration tick) const {
  return now - _lastDraw < PeriodOf(rate) - tick / 2;
}

// A picture that was not ready by the latest point, such as a frame that brings in a scene, says
// nothing of the pictures that a hold can keep even, and would keep the point at its latest for
// as long as it is kept.
void PictureHold::NoteReady(Clock::duration ready, Clock::duration period) {
  const Clock::duration latest = std::max(period - Reserve, Clock::duration::zero());
  if (ready > latest) return;
  _ready[_next] = ready;
  _next = (_next + 1) % Kept;
  _count = std::min(_count + 1, Kept);
  std::array<Clock::duration, Kept> sorted = _ready;
  const auto nth = sorted.begin() + static_cast<int>((_count - 1) * ReadyShare);
  std::nth_element(sorted.begin(), nth, sorted.begin() + _count);
  const Clock::duration aim = std::clamp<Clock::duration>(*nth + Margin, {}, latest);
  _offset = std::clamp<Clock::duration>(aim, _offset - Step, _offset + Step);
}

}  // namespace engine
