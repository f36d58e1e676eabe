/*
 * Counts a label through a queue of changes, one step per updater event. ChangeTo appends a change
 * and subscribes Step when the queue was empty; Step moves the count toward the head's target, and
 * FinishHead drops the head and goes on to the next or unsubscribes. `_panNumber` is where the
 * whole queue ends, while `_deltaFrom` is where the count stands now. Step reads the head
 * unchecked, so the queue must not be empty while it is subscribed.
 */
#include "foundation/numbers/qen_number.h"

#include "engine/ui/label.h"
#include "foundation/formatting/format_extension.h"
#include "foundation/numbers/qen_number_updater.h"

namespace zubo {

QenNumber::QenNumber(Handle<ui::Label> numberText, float increaseTime, float decreaseTime,
                     int updateInterval, QenNumberType numberType)
    : NumberText(numberText),
      NumberType(numberType),
      IncreaseTime(increaseTime),
      DecreaseTime(decreaseTime),
      _updateInterval(std::max(updateInterval, 1)) {}

QenNumber::~QenNumber() { Unregister(); }

void QenNumber::SetCurrent(int64_t value) {
  _panNumber = value;
  if (IsFinished()) _deltaFrom = static_cast<double>(value);
  Redraw(value);
}

double QenNumber::TotalDelta() const {
  if (IsFinished()) return 0;
  const QenNumberProperties& head = _animList.front();
  return std::abs(static_cast<double>(head.To) - static_cast<double>(head.From));
}

// A change begins where the last queued one ends: at 10, calls with 50 and then 30 queue 10 to 50
// and 50 to 30. One queued behind a paused change waits for Resume.
void QenNumber::ChangeTo(int64_t to) {
  const int64_t from = std::exchange(_panNumber, to);
  const QenNumberProperties change{from, to, from < to ? IncreaseTime : DecreaseTime};
  if (IsFinished()) {
    Started.Raise();
    Register();
    _deltaFrom = static_cast<double>(from);
  }
  _animList.push_back(change);
}

void QenNumber::KillAnimationsAndSet(int64_t value) {
  Unregister();
  _animList.clear();
  SetCurrent(value);
}

void QenNumber::Resume() {
  if (InChange()) Register();
}

void QenNumber::Register() {
  if (_step != Subscription::None) return;
  _step = QenNumberUpdater::RegisterPanUpdate(Bind(this, &QenNumber::Step));
}

void QenNumber::Unregister() {
  if (_step == Subscription::None) return;
  QenNumberUpdater::UnRegisterPanUpdate(std::exchange(_step, Subscription::None));
}

void QenNumber::Step() {
  // Another number's handler may have stopped this one earlier in the frame.
  if (_step == Subscription::None) return;
  const QenNumberProperties& head = _animList.front();
  const double left = static_cast<double>(head.To) - _deltaFrom;
  // The durations are read at every step, so that a change of them also paces the running count.
  const float seconds = left > 0 ? IncreaseTime : DecreaseTime;
  // The stride comes from the whole change, not from what is left, so the pace is even: 0 to 100
  // in 2 seconds moves 5 in a frame of 0.1 seconds. A duration of zero or less finishes the change
  // in one step.
  const double stride = seconds > 0 ? TotalDelta() * Time::Delta() / seconds : Infinity;
  ++_mod;
  if (stride >= std::abs(left)) return FinishHead();

  _deltaFrom += std::copysign(stride, left);
  if (_mod % _updateInterval == 0) Redraw(static_cast<int64_t>(std::floor(_deltaFrom)));
  ValueChanged.Raise();
}

void QenNumber::FinishHead() {
  const int64_t reached = _animList.front().To;
  _animList.pop_front();
  Redraw(reached);
  _deltaFrom = static_cast<double>(InChange() ? _animList.front().From : reached);
  if (IsFinished()) Unregister();
  // Raised last, so that a handler calling ChangeTo on the emptied queue registers anew. An
  // Unregister after it would drop that registration.
  ReachedTarget.Raise();
}

void QenNumber::Redraw(int64_t value) const {
  if (NumberText) NumberText->SetText(FormatExtension::Grouped(value));
}

}  // namespace zubo
