/*
 * Runs a count as a swelling, the count itself and a shrinking back. Count fixes the duration and
 * swells the widget, then StartCounting moves the number and raises Started; Finished is raised
 * when the delayed shrinking begins. The account is read again as counting starts, so a change
 * made during the swelling alters the target but not the duration.
 */
#include "ui/overlays/currency_counter.h"

#include "engine/ui/label.h"

namespace zubo {
namespace {

constexpr float ChangeOfFullTime = 100;

}  // namespace

CurrencyCounter::CurrencyCounter(ui::Label& text, QenNumberType kind,
                                 std::function<int64_t()> readAccount, CountingTimes times)
    : _number(text, times.IncreaseTime, times.DecreaseTime, 1, kind),
      _readAccount(std::move(readAccount)),
      _times(times) {}

void CurrencyCounter::SetAtOnce() {
  Reset();
  Finished.Raise(_number.NumberType);
}

float CurrencyCounter::ChangeTime(bool isRising) const {
  const auto change =
      static_cast<float>(std::abs(_readAccount() - _number.CurrentAnimationValue()));
  const float full = isRising ? _times.IncreaseTime : _times.DecreaseTime;
  const float least = isRising ? _times.IncreaseTimeLowerBound : _times.DecreaseTimeLowerBound;
  // With the default times, a rise of 50 takes 2 * 50 / 100 = 1 second, a rise of 10 is lifted
  // from 0.2 to 0.5, and a rise of 500 is held at 2. The lower bound must not exceed the full
  // time, as std::clamp requires.
  return std::clamp(full * change / ChangeOfFullTime, least, full);
}

void CurrencyCounter::Count(bool isRising) {
  const float seconds = ChangeTime(isRising);
  (isRising ? _number.IncreaseTime : _number.DecreaseTime) = seconds;
  Tween::Scale(this, SwollenScale, SwellSeconds).OnComplete(this, [this, isRising, seconds] {
    StartCounting(isRising, seconds);
  });
}

void CurrencyCounter::StartCounting(bool isRising, float seconds) {
  // Stops a count still under way but keeps the value on show, so the new count goes on from there
  // without a jump.
  _number.KillAnimationsAndSet(_number.CurrentAnimationValue());
  _number.ChangeTo(_readAccount());
  Started.Raise(_number.NumberType, isRising);
  Tween::Scale(this, 1, SwellSeconds).Delay(seconds).OnStart(this, [this] {
    Finished.Raise(_number.NumberType);
  });
}

}  // namespace zubo
