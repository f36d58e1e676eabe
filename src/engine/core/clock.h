// The one source of wall and monotonic time, which tests replace. Any thread may read it.
#pragma once

#include "engine/core/date_time.h"

namespace engine {

class Clock {
 public:
  // Never goes back, and is not moved by a change of the date.
  static TimeSpan Uptime();
  static DateTime UtcNow();
  static DateTime LocalNow() { return ToLocal(UtcNow()); }
  static TimeSpan LocalOffset();
  // A date of unspecified kind is taken to be of the other kind.
  static DateTime ToLocal(DateTime date);
  static DateTime ToUtc(DateTime date);
  static bool IsVirtual();
};

// While one exists, `Clock` stands still until it is advanced.
class VirtualClock {
 public:
  explicit VirtualClock(DateTime utc = DateTime::FromDate(2027, 1, 6) + std::chrono::hours(10));
  ~VirtualClock();
  VirtualClock(const VirtualClock&) = delete;
  VirtualClock& operator=(const VirtualClock&) = delete;

  void Advance(TimeSpan span);
  // Changes the date alone, as when the user sets the device's clock.
  void SetUtc(DateTime utc);
  void SetLocalOffset(TimeSpan offset);
};

class Stopwatch {
 public:
  static Stopwatch StartNew();

  void Start();
  void Stop();
  void Reset() { *this = {}; }
  void Restart() { *this = StartNew(); }
  bool IsRunning() const { return _isRunning; }
  TimeSpan Elapsed() const;

 private:
  TimeSpan _banked;
  TimeSpan _startedAt;
  bool _isRunning = false;
};

}  // namespace engine
