/*
 * Converts between tick counts and calendar fields by way of std::chrono's day count from 1970.
 * The calendar getters each work the date out anew from the ticks.
 */
#include "engine/core/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::chrono::sys_days DaysOf(DateTime date) {
  // Date() drops the time of day first, because Days() cuts toward zero: 18:00 on 31 December 1969
  // would otherwise give day 0 instead of -1.
  return std::chrono::sys_days(std::chrono::days((date.Date() - DateTime::UnixEpoch()).Days()));
}

std::chrono::year_month_day CalendarOf(DateTime date) { return DaysOf(date); }

}  // namespace

TimeSpan TimeSpan::Of(double count, int64_t unit) {
  constexpr auto Limit = static_cast<double>(DateTime::MaxTicks);
  const double ticks = count * static_cast<double>(unit);
  // NaN is caught first, as clamp would pass it on to llround, which has no defined result for it.
  return std::isnan(ticks) ? Zero() : FromTicks(std::llround(std::clamp(ticks, -Limit, Limit)));
}

DateTime DateTime::FromDate(int year, int month, int day, DateTimeKind kind) {
  // A day past the end of its month runs on: 30 February 2027 becomes 2 March.
  const std::chrono::sys_days days = std::chrono::year(year) / month / day;
  return DateTime((UnixEpoch() + days.time_since_epoch()).Ticks(), kind);
}

int DateTime::Year() const { return static_cast<int>(CalendarOf(*this).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned(CalendarOf(*this).month())); }
int DateTime::Day() const { return static_cast<int>(unsigned(CalendarOf(*this).day())); }
// 1 January is day 1.
int DateTime::DayOfYear() const { return (*this - FromDate(Year(), 1, 1)).Days() + 1; }

DayOfWeek DateTime::Weekday() const {
  // c_encoding counts from Sunday as 0, which is the order of DayOfWeek.
  return static_cast<DayOfWeek>(std::chrono::weekday(DaysOf(*this)).c_encoding());
}

std::string DateTime::ToString() const {
  const TimeSpan time = TimeOfDay();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), time.Hours(),
                     time.Minutes(), time.Seconds());
}

}  // namespace engine
