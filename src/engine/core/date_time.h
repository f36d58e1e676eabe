// Dates and spans of time, counted in ticks of 100 ns. Dates count from the start of year 1.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

namespace engine {

// Holds a signed 64-bit tick count, so sums and differences are exact. A chrono duration finer
// than a tick is cut toward zero: 150 ns becomes 1 tick.
class TimeSpan {
 public:
  // The other units are built on this one; a day comes to 864,000,000,000 ticks.
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;
  using Duration = std::chrono::duration<int64_t, std::ratio<1, TicksPerSecond>>;

  constexpr TimeSpan() = default;
  // Implicit, so that `5s` and `100ms` are spans.
  template <class Rep, class Period>
  constexpr TimeSpan(std::chrono::duration<Rep, Period> duration)
      : _ticks(std::chrono::duration_cast<Duration>(duration).count()) {}

  static constexpr TimeSpan Zero() { return {}; }
  // Duration has the tick as its period, so the converting constructor takes the count over
  // unchanged.
  static constexpr TimeSpan FromTicks(int64_t ticks) { return Duration(ticks); }
  // These round to the nearest tick, saturate at some 10,000 years and turn NaN into zero.
  static TimeSpan FromMilliseconds(double count) { return Of(count, TicksPerMillisecond); }
  // 1.5 becomes 15,000,000 ticks.
  static TimeSpan FromSeconds(double count) { return Of(count, TicksPerSecond); }
  static TimeSpan FromMinutes(double count) { return Of(count, TicksPerMinute); }
  static TimeSpan FromHours(double count) { return Of(count, TicksPerHour); }
  static TimeSpan FromDays(double count) { return Of(count, TicksPerDay); }

  constexpr int64_t Ticks() const { return _ticks; }
  // The Total functions give the whole span in one unit, with its fraction: for 90 seconds
  // TotalMinutes is 1.5, while Minutes is 1.
  constexpr double TotalMilliseconds() const { return In(TicksPerMillisecond); }
  constexpr double TotalSeconds() const { return In(TicksPerSecond); }
  constexpr double TotalMinutes() const { return In(TicksPerMinute); }
  constexpr double TotalHours() const { return In(TicksPerHour); }
  constexpr double TotalDays() const { return In(TicksPerDay); }

  // The digits of the span as a clock shows them, each with the span's sign.
  constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
  // A span of 26 hours shows as 1 day and 2 hours. Division and remainder cut toward zero, so -90
  // minutes give -1 hour and -30 minutes.
  constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
  constexpr int Milliseconds() const {
    return static_cast<int>(_ticks / TicksPerMillisecond % 1000);
  }

  friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) {
    return FromTicks(a._ticks + b._ticks);
  }
  friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return a + -b; }
  constexpr TimeSpan operator-() const { return FromTicks(-_ticks); }
  // Passes its own ticks as the unit, so the product is rounded and saturated as in the From
  // functions, and a NaN factor gives zero.
  TimeSpan operator*(double factor) const { return Of(factor, _ticks); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  // Defaulting this also supplies ==, and both compare the ticks.
  friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

 private:
  // Shared by the From functions and operator*: multiplies count by unit, both of which may be
  // negative.
  static TimeSpan Of(double count, int64_t unit);
  // A double holds whole numbers exactly up to 2^53 ticks, some 28 years; longer spans may lose
  // their last ticks here.
  constexpr double In(int64_t unit) const {
    return static_cast<double>(_ticks) / static_cast<double>(unit);
  }

  int64_t _ticks = 0;
};

enum class DateTimeKind : uint8_t { Unspecified, Utc, Local };
// Weekday casts a number counted from Sunday as 0 to this type, so the order must stay.
enum class DayOfWeek : uint8_t { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Dates compare and subtract by their ticks alone; the kind is a label. A date stays within the
// years 1 to 9999, whatever is added to it.
class DateTime {
 public:
  // The last tick of 31 December 9999: 3,652,059 days of ticks, less one.
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

  constexpr DateTime() = default;
  // The sums below build their result here, which is what keeps it in range. One day before
  // MinValue() is MinValue() again, so adding the day back does not restore the date one started
  // from.
  constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : _ticks(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), _kind(kind) {}

  static constexpr DateTime MinValue() { return {}; }
  static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
  static constexpr DateTime UnixEpoch() {
    // 719,162 days lie between the start of year 1 and 1 January 1970.
    return DateTime(719'162 * TimeSpan::TicksPerDay, DateTimeKind::Utc);
  }
  static DateTime FromDate(int year, int month, int day, DateTimeKind kind = DateTimeKind::Utc);

  constexpr int64_t Ticks() const { return _ticks; }
  constexpr DateTimeKind Kind() const { return _kind; }
  constexpr TimeSpan TimeOfDay() const {
    // Ticks are never negative, so the remainder lies between zero and just under a day.
    return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay);
  }
  // Midnight of the same day, with the kind kept.
  constexpr DateTime Date() const { return *this - TimeOfDay(); }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  DayOfWeek Weekday() const;
  // "2026-12-31 23:59:59".
  std::string ToString() const;

  constexpr DateTime operator+(TimeSpan span) const {
    // The result keeps the kind of the date it started from.
    return DateTime(_ticks + span.Ticks(), _kind);
  }
  constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
  // Negative when the other date is later. Dates of different kinds are not converted, so bring
  // both to one kind first, as with Clock::ToUtc.
  constexpr TimeSpan operator-(DateTime other) const {
    return TimeSpan::FromTicks(_ticks - other._ticks);
  }
  constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  // Written out because a defaulted comparison would include the kind. A <=> that is not defaulted
  // supplies no ==, so both are needed.
  constexpr bool operator==(DateTime other) const { return _ticks == other._ticks; }
  constexpr auto operator<=>(DateTime other) const { return _ticks <=> other._ticks; }

 private:
  int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace engine
