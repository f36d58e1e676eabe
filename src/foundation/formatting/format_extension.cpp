/*
 * Builds short display texts by picking a unit or suffix for a number, translating the time units
 * through the localization table.
 */
#include "foundation/formatting/format_extension.h"

#include "engine/text/localization.h"

namespace zubo {
namespace {

constexpr int DaysPerYear = 365;
constexpr int DaysPerMonth = 30;

// The limits are exclusive: 30 days stay days, 45 become 1 month. A date in the future ends as 0
// minutes.
std::pair<int, std::string_view> LargestUnitOf(TimeSpan span) {
  const int days = span.Days();
  if (days > DaysPerYear) return {days / DaysPerYear, "Time/Year_Abbr"};
  if (days > DaysPerMonth) return {days / DaysPerMonth, "Time/Month_Abbr"};
  if (days > 0) return {days, "Time/Day_Abbr"};
  if (span.Hours() > 0) return {span.Hours(), "Time/Hour_Abbr"};
  return {std::max(span.Minutes(), 0), "Time/Minute_Abbr"};
}

std::string WithoutTrailingZeros(double value) {
  std::string text = fmt::format("{:.4f}", value);
  // The four decimals guarantee a point, which stops the search, so 1500 keeps its own zeros.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

}  // namespace

std::string FormatExtension::Grouped(int64_t value) {
  constexpr int GroupSize = 3;
  std::string text = std::to_string(value);
  const int firstDigit = value < 0 ? 1 : 0;
  // Works from the right, so that an insertion does not shift the places still to come. For
  // -123456 it inserts at 4 and stops at 1, behind the sign.
  for (auto at = std::ssize(text) - GroupSize; at > firstDigit; at -= GroupSize) {
    text.insert(at, ",");
  }
  return text;
}

std::string FormatExtension::HowLongAgo(DateTime date, DateTime now) {
  const auto [count, unit] = LargestUnitOf(now - date);
  return fmt::format("{}{} {}", count, Localization::Translate(unit),
                     Localization::Translate("Time/Ago"));
}

std::string FormatExtension::DisplayIntegerWithSuffix(int num) {
  constexpr std::array Suffixes{"th", "st", "nd", "rd"};
  // 111 leaves 11, a teen, and takes "th", while 122 takes "nd".
  const bool isTeen = std::abs(num % 100) / 10 == 1;
  const int lastDigit = std::abs(num % 10);
  return fmt::format("{}{}", num,
                     Suffixes[isTeen || lastDigit >= std::ssize(Suffixes) ? 0 : lastDigit]);
}

std::string FormatExtension::MinifyLong(int64_t value) {
  constexpr std::pair<double, char> Units[] = {{1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}};
  const auto amount = static_cast<double>(value);
  for (const auto& [size, letter] : Units) {
    // Negative values fit no unit and fall through to `Grouped`.
    if (amount >= size) return WithoutTrailingZeros(amount / size) + letter;
  }
  return Grouped(value);
}

}  // namespace zubo
