// One number of the currency bar. It swells while it counts to what the account holds.
#pragma once

#include "foundation/numbers/qen_number.h"
#include "foundation/prelude.h"

namespace zubo {

// In seconds. A small change takes its share of the full time, but no less than the lower bound.
struct CountingTimes {
  float IncreaseTime = 2;
  float IncreaseTimeLowerBound = 0.5f;
  float DecreaseTime = 0.5f;
  float DecreaseTimeLowerBound = 0.2f;
};

class CurrencyCounter : public Component {
 public:
  static constexpr float SwollenScale = 1.2f;
  static constexpr float SwellSeconds = 0.2f;

  CurrencyCounter(ui::Label& text, QenNumberType kind, std::function<int64_t()> readAccount,
                  CountingTimes times = {});

  void Count(bool isRising);
  void SetAtOnce();
  // Raises no event.
  void Reset() { _number.KillAnimationsAndSet(_readAccount()); }

  // With the kind, and whether it rises.
  Event<QenNumberType, bool> Started;
  Event<QenNumberType> Finished;

 private:
  float ChangeTime(bool isRising) const;
  void StartCounting(bool isRising, float seconds);

  QenNumber _number;
  std::function<int64_t()> _readAccount;
  CountingTimes _times;
};

}  // namespace zubo
