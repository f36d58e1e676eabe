/*
 * Converts dates to and from the numbers and texts the kit exchanges. The parsers read all fields
 * from a stream first and check them before they build a date, so text of the wrong shape yields
 * none instead of an exception.
 */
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

// Widened before multiplying, because a present-day count of seconds times 1000 does not fit in 32
// bits.
DateTime FromUnixTimestamp(int32_t seconds) { return FromUnixTimestamp(int64_t{seconds} * 1000); }

DateTime FromUnixTimestamp(int64_t milliseconds) {
  constexpr int64_t Latest = DateTime::MaxTicks / TimeSpan::TicksPerMillisecond;
  if (milliseconds <= 0) return DateTime::MinValue();
  return DateTime::UnixEpoch() + std::chrono::milliseconds(std::min(milliseconds, Latest));
}

std::string ToLongDate(DateTime date) {
  // The day has two digits, so the fifth of March 2026 becomes "05 March 2026".
  return fmt::format("{:02} {} {}", date.Day(), MonthNames[date.Month() - 1], date.Year());
}

std::optional<DateTime> ParseLongDate(const std::string& text) {
  int day = 0;
  std::string monthName;
  int year = 0;
  // A field that cannot be read leaves its zero or empty start value or becomes zero, which the
  // checks below refuse.
  std::istringstream(text) >> day >> monthName >> year;
  const auto month = std::ranges::find(MonthNames, monthName);
  if (month == MonthNames.end() || day < 1 || day > LongestMonth || year < 1 || year > LastYear) {
    return std::nullopt;
  }
  // The position counts from zero: March is at 2 and becomes month 3.
  return DateTime::FromDate(year, static_cast<int>(month - MonthNames.begin()) + 1, day);
}

std::string ToGeneralDate(DateTime date) {
  const TimeSpan time = date.TimeOfDay();
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", date.Month(), date.Day(), date.Year(),
                     time.Hours(), time.Minutes(), time.Seconds());
}

std::optional<DateTime> ParseGeneralDate(const std::string& text) {
  int month = 0;
  int day = 0;
  int year = 0;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  char slash1 = 0;
  char slash2 = 0;
  char colon1 = 0;
  char colon2 = 0;
  std::istringstream stream(text);
  // Extraction skips blanks, so the space between date and time needs no variable.
  stream >> month >> slash1 >> day >> slash2 >> year >> hours >> colon1 >> minutes >> colon2 >>
      seconds;
  const bool isShaped = stream && slash1 == '/' && slash2 == '/' && colon1 == ':' && colon2 == ':';
  if (!isShaped || month < 1 || month > 12 || day < 1 || day > LongestMonth || year < 1 ||
      year > LastYear || hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 ||
      seconds > 59) {
    return std::nullopt;
  }
  const DateTime date = DateTime::FromDate(year, month, day);
  // Day 30 passes the range check in every month. If FromDate carries 02/30 over into March, the
  // month no longer matches and the text is refused.
  if (date.Month() != month) return std::nullopt;
  return date + TimeSpan::FromHours(hours) + TimeSpan::FromMinutes(minutes) +
         TimeSpan::FromSeconds(seconds);
}

}  // namespace TollikUtils::DateTimeExtensions
