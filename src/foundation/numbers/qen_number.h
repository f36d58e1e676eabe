// A whole number in a label that counts to each new value. Changes queue up, and play in game time.
#pragma once

#include <deque>

#include "foundation/numbers/qen_number_type.h"
#include "foundation/prelude.h"

namespace engine::ui {
class Label;
}

namespace zubo {

struct QenNumberProperties {
  int64_t From = 0;
  int64_t To = 0;
  // As it was when the change was queued. The steps read the number's durations.
  float Time = 0;
};

class QenNumber : public Trackable {
 public:
  // The label may be absent, or set later. It is redrawn at every `updateInterval`th step.
  QenNumber(Handle<ui::Label> numberText, float increaseTime, float decreaseTime,
            int updateInterval = 1, QenNumberType numberType = QenNumberType::None);
  QenNumber(const QenNumber&) = delete;
  QenNumber& operator=(const QenNumber&) = delete;
  ~QenNumber();

  // At each step short of the running change's end.
  Event<> ValueChanged;
  // At the end of each queued change.
  Event<> ReachedTarget;
  // When a change is queued while none was.
  Event<> Started;

  Handle<ui::Label> NumberText;
  QenNumberType NumberType;
  // In seconds, for one change whatever its size. Setting them also paces the running change.
  float IncreaseTime;
  float DecreaseTime;

  // The end of the last queued change.
  int64_t Current() const { return _panNumber; }
  // Shows the value at once, and leaves the queue alone.
  void SetCurrent(int64_t value);
  int64_t CurrentAnimationValue() const { return static_cast<int64_t>(_deltaFrom); }
  // The length of the running change.
  double TotalDelta() const;
  bool InChange() const { return !_animList.empty(); }
  bool IsFinished() const { return _animList.empty(); }

  void ChangeTo(int64_t to);
  void Add(int64_t delta) { ChangeTo(_panNumber + delta); }
  // These raise no event.
  void KillAnimationsAndSet(int64_t value);
  void FinalizeAnimation() { KillAnimationsAndSet(_panNumber); }
  void ClearAllAnimations() { FinalizeAnimation(); }

  void Pause() { Unregister(); }
  void Resume();

 private:
  void Register();
  void Unregister();
  void Step();
  void FinishHead();
  void Redraw(int64_t value) const;

  std::deque<QenNumberProperties> _animList;
  int64_t _panNumber = 0;
  double _deltaFrom = 0;
  int _mod = 0;
  int _updateInterval;
  Subscription _step = Subscription::None;
};

}  // namespace zubo
