/*
 * Splits a count of seconds into its largest unit and the largest unit of the remainder, dropping
 * anything smaller. 90,061 seconds give 1 day and 1 hour; the last 61 seconds are not shown.
 */
#include "foundation/formatting/time_formatter.h"

#include "engine/text/localization.h"
#include "foundation/prelude.h"

namespace zubo {
namespace {

struct Unit {
  int64_t Seconds;
  std::string_view Term;
};

// Must stay in descending order, since the first unit that fits is taken.
constexpr std::array<Unit, 6> Units{{
    {2'592'000, "Time/Month_Abbr"},
    {604'800, "Time/Week_Abbr"},
    {86'400, "Time/Day_Abbr"},
    {3600, "Time/Hour_Abbr"},
    {60, "Time/Minute_Abbr"},
    {1, "Time/Second_Abbr"},
}};

const Unit& LargestUnitIn(int64_t seconds) {
  const auto fits = [seconds](const Unit& unit) { return seconds >= unit.Seconds; };
  const auto* found = std::ranges::find_if(Units, fits);
  // Only values below 1 fit nothing; zero is thus written as 0 seconds.
  return found != Units.end() ? *found : Units.back();
}

std::string InLargestUnit(int64_t seconds, int size) {
  const Unit& unit = LargestUnitIn(seconds);
  return fmt::format("<color=white>{}</color><size={}>{}</size>", seconds / unit.Seconds, size,
                     Localization::Translate(unit.Term));
}

}  // namespace

std::string TimeFormatter::SecToString(int64_t second, int size) {
  second = std::max<int64_t>(second, 0);
  const std::string first = InLargestUnit(second, size);
  const int64_t rest = second % LargestUnitIn(second).Seconds;
  return rest == 0 ? first : first + " " + InLargestUnit(rest, size);
}

}  // namespace zubo
