/*
 * Tells the time from the system clocks or, while a VirtualClock exists, from the atomics below,
 * which it sets. Stopwatch measures with Clock::Uptime, so it too follows the virtual clock.
 */
#include "engine/core/clock.h"

#include <atomic>
#include <ctime>

namespace engine {
namespace {

std::atomic<bool> isVirtual;
std::atomic<int64_t> virtualUptime;
std::atomic<int64_t> virtualUtcAtStart;
std::atomic<int64_t> virtualOffset;

}  // namespace

TimeSpan Clock::Uptime() {
  if (isVirtual) return TimeSpan::FromTicks(virtualUptime);
  // The first call fixes the zero point, before the second reading is taken, so the result is
  // never negative.
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::steady_clock::now() - start;
}

DateTime Clock::UtcNow() {
  if (isVirtual) return DateTime(virtualUtcAtStart + virtualUptime, DateTimeKind::Utc);
  return DateTime::UnixEpoch() + std::chrono::system_clock::now().time_since_epoch();
}

TimeSpan Clock::LocalOffset() {
  if (isVirtual) return TimeSpan::FromTicks(virtualOffset);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

// The offset used is the one in force now, whatever the date.
DateTime Clock::ToLocal(DateTime date) {
  if (date.Kind() == DateTimeKind::Local) return date;
  // Adding a span keeps the old kind, so the date is rebuilt from its ticks with the new one.
  return DateTime((date + LocalOffset()).Ticks(), DateTimeKind::Local);
}

DateTime Clock::ToUtc(DateTime date) {
  if (date.Kind() == DateTimeKind::Utc) return date;
  return DateTime((date - LocalOffset()).Ticks(), DateTimeKind::Utc);
}

bool Clock::IsVirtual() { return isVirtual; }

VirtualClock::VirtualClock(DateTime utc) {
  // SetUtc subtracts the uptime, so that is zeroed first. The flag is raised last, so that readers
  // switch over only once all values are set.
  virtualUptime = 0;
  virtualOffset = 0;
  SetUtc(utc);
  isVirtual = true;
}

VirtualClock::~VirtualClock() { isVirtual = false; }
void VirtualClock::Advance(TimeSpan span) { virtualUptime += span.Ticks(); }
// With an uptime of 5 s, setting 10:00:00 stores 09:59:55; UtcNow adds the 5 s back, and the
// uptime is untouched.
void VirtualClock::SetUtc(DateTime utc) { virtualUtcAtStart = utc.Ticks() - virtualUptime; }
void VirtualClock::SetLocalOffset(TimeSpan offset) { virtualOffset = offset.Ticks(); }

Stopwatch Stopwatch::StartNew() {
  Stopwatch watch;
  watch.Start();
  return watch;
}

void Stopwatch::Start() {
  // Starting a running watch must not move its start, or the time since then would be lost.
  if (!_isRunning) _startedAt = Clock::Uptime();
  _isRunning = true;
}

void Stopwatch::Stop() {
  // Elapsed must be read while the watch still counts as running. On a stopped watch this changes
  // nothing.
  _banked = Elapsed();
  _isRunning = false;
}

TimeSpan Stopwatch::Elapsed() const {
  return _isRunning ? _banked + (Clock::Uptime() - _startedAt) : _banked;
}

}  // namespace engine
