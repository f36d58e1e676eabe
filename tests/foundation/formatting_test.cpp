/*
 * Holds tables of inputs and expected texts for elapsed times, countdowns, ordinals and shortened
 * numbers. The rows sit on either side of the points where a unit or suffix changes, so a shifted
 * limit or a different rounding fails at least one of them.
 */
#include "foundation/formatting/format_extension.h"
#include "foundation/formatting/time_formatter.h"
#include "support/engine_test.h"

namespace zubo {
namespace {

using FormattingTest = EngineTest;
template <class Value>
using Cases = std::vector<std::pair<Value, std::string>>;

TEST_F(FormattingTest, HowLongAgoNamesTheLargestUnit) {
  const DateTime now = Clock::UtcNow();
  // A time in the future counts as zero, and parts of a unit are cut off: 90 minutes is 1h. Days
  // last up to 30, and 365 days still read as 12 months.
  const Cases<TimeSpan> cases{{-90min, "0m"},      {59s, "0m"},       {59min, "59m"},
                              {90min, "1h"},       {30 * 24h, "30d"}, {31 * 24h, "1mo"},
                              {365 * 24h, "12mo"}, {366 * 24h, "1y"}};
  for (const auto& [span, text] : cases) {
    EXPECT_EQ(FormatExtension::HowLongAgo(now - span, now), text + " ago");
  }
}

TEST_F(FormattingTest, CountdownsShowTwoUnitsAtMost) {
  const auto part = [](int count, std::string_view unit) {
    return fmt::format("<color=white>{}</color><size=58>{}</size>", count, unit);
  };
  // 694,861 seconds are 1w 1d 1h 1m 1s, of which the two largest units are kept. Units that are
  // zero are skipped, so a month and 5 seconds shows both.
  const Cases<int64_t> cases{{-4, part(0, "s")},
                             {0, part(0, "s")},
                             {3599, part(59, "m") + " " + part(59, "s")},
                             {694'861, part(1, "w") + " " + part(1, "d")},
                             {2'592'000, part(1, "mo")},
                             {2'592'005, part(1, "mo") + " " + part(5, "s")}};
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(TimeFormatter::SecToString(seconds, 58), text);
}

TEST_F(FormattingTest, Numbers) {
  const Cases<int> ordinals{{1, "1st"},     {12, "12th"},   {22, "22nd"},
                            {103, "103rd"}, {111, "111th"}, {4, "4th"}};
  for (const auto& [number, text] : ordinals) {
    EXPECT_EQ(FormatExtension::DisplayIntegerWithSuffix(number), text);
  }
  // Up to four decimals are kept, rounded and without trailing zeros. Negative numbers are not
  // shortened but get thousands separators.
  const Cases<int64_t> minified{{999, "999"},          {1500, "1.5K"},
                                {10'000, "10K"},       {1'234'567, "1.2346M"},
                                {1'000'000'000, "1B"}, {-123'456, "-123,456"}};
  for (const auto& [number, text] : minified) EXPECT_EQ(FormatExtension::MinifyLong(number), text);
}

}  // namespace
}  // namespace zubo
