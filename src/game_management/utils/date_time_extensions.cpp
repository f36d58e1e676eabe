#include "game_management/utils/date_time_extensions.h"

#include <sstream>

namespace TollikUtils::DateTimeExtensions {
namespace {

constexpr int LastYear = 9999;
constexpr int LongestMonth = 31;
constexpr std::array<std::string_view, 12> MonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

}  // namespace

DateTime FromUnixTimestamp(int32_t seconds) { return FromUnixTimestamp(int64_t{seconds} * 1000); }

DateTime FromUnixTimestamp(int64_t milliseconds) {
  constexpr int64_t Latest = DateTime::MaxTicks / TimeSpan::TicksPerMillisecond;
  if (milliseconds <= 0) return DateTime::MinValue();
  return DateTime::UnixEpoch() + std::chrono::milliseconds(std::min(milliseconds, Latest));
}

std::string ToLongDate(DateTime date) {
  return fmt::format("{:02} {} {}", date.Day(), MonthNames[date.Month() - 1], date.Year());
}

std::optional<DateTime> ParseLongDate(const std::string& text) {
  int day = 0;
  std::string monthName;
  int year = 0;
  std::istringstream(text) >> day >> monthName >> year;
  const auto month = std::ranges::find(MonthNames, monthName);
  if (month == MonthNames.end() || day < 1 || day > LongestMonth || year < 1 || year > LastYear) {
    return std::nullopt;
  }
  return DateTime::FromDate(year, static_cast<int>(month - MonthNames.begin()) + 1, day);
}

}  // namespace TollikUtils::DateTimeExtensions
