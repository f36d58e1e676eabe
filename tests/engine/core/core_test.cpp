/*
 * Checks the basic value types at their edges: enum names, rounding, transforms, colours, dates,
 * clocks and random draws.
 */
#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/core/random.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

enum class Fruit : uint8_t { Apple, Pear = 7, Last = 255 };
enum class Wide : int16_t { Below = -1, Far = 478 };
// Gives the values to search for members of Wide, so that both -1 and 478 are found. Fruit needs
// no such function, though its last member is 255.
[[maybe_unused]] constexpr EnumRange RangeOf(Wide) { return {-1, 500}; }

TEST(Enum, NamesListsAndParsesMembers) {
  EXPECT_THAT(ValuesOf<Fruit>(), ElementsAre(Fruit::Apple, Fruit::Pear, Fruit::Last));
  EXPECT_THAT(ValuesOf<Wide>(), ElementsAre(Wide::Below, Wide::Far));
  // A value without a member is written as its number.
  EXPECT_EQ(fmt::format("{} {} {} {}", Fruit::Apple, Fruit::Last, Wide::Far, Fruit{3}),
            "Apple Last Far 3");
  EXPECT_EQ(ParseEnum<Fruit>("Pear"), Fruit::Pear);
  EXPECT_EQ(ParseEnum<Fruit>(""), std::nullopt);
  EXPECT_FALSE(IsDefined(Wide{-2}));
}

TEST(Math, RoundsHalfToEvenAndSaturates) {
  const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2},        {2.5, 2},
                                          {-1.5, -2}, {1e20, INT_MAX}, {NAN, 0}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Math, AnInverseUndoesItsTransform) {
  const Affine transform = Affine::From({3, -2}, 90, {2, -0.5f});
  // Scale comes first, then rotation, then the offset: (1, 4) becomes (2, -2), then (2, 2), then
  // (5, 0).
  EXPECT_LT(Distance(transform.Point({1, 4}), {5, 0}), 1e-5f);
  EXPECT_LT(Distance(transform.Inverse().Point({5, 0}), {1, 4}), 1e-5f);
}

TEST(Color, ParsesHex) {
  // Six digits mean an opaque colour, so FF is added as the alpha.
  EXPECT_EQ(Color::Parse("#FF8000")->ToHex(), "FF8000FF");
  EXPECT_EQ(Color::Parse("01020304")->ToHex(), "01020304");
  for (const char* bad : {"", "#FFF", "#GG0000"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
}

TEST(DateTime, KnowsTheCalendarFromYearOneToItsEnd) {
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
  // Sums beyond either end of the calendar stop at that end instead of wrapping round.
  EXPECT_EQ((DateTime::MinValue() - 1h).ToString(), "0001-01-01 00:00:00");
  EXPECT_EQ((DateTime::MaxValue() + TimeSpan::FromDays(1e30)).ToString(), "9999-12-31 23:59:59");

  const DateTime leapDay = DateTime::FromDate(2028, 2, 28) + 25h + 61s;
  EXPECT_EQ(leapDay.ToString(), "2028-02-29 01:01:01");
  EXPECT_EQ(leapDay.Weekday(), DayOfWeek::Tuesday);
  EXPECT_EQ(leapDay.DayOfYear(), 60);
}

TEST(Clock, SettingTheDateDoesNotMoveAStopwatch) {
  VirtualClock clock(DateTime::FromDate(2030, 1, 1));
  const Stopwatch watch = Stopwatch::StartNew();
  clock.Advance(2s);
  // The date jumps back ten years, yet the stopwatch counts only the 2 s advanced. Local time is
  // the new date plus the offset of 3 h.
  clock.SetUtc(DateTime::FromDate(2020, 1, 1));
  clock.SetLocalOffset(3h);
  EXPECT_EQ(watch.Elapsed(), 2s);
  EXPECT_EQ(Clock::LocalNow().ToString(), "2020-01-01 03:00:00");
}

TEST(Random, IntegerDrawsExcludeTheUpperBound) {
  Random random(5);
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(random.Range(-1, 3));
  EXPECT_THAT(drawn, ElementsAre(-1, 0, 1, 2));
  // An empty range gives its lower bound.
  EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace engine
