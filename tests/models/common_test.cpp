/*
 * Checks the helpers that the models share: date conversion, the insertion-ordered map, shuffling,
 * case folding and the equality of connections. The date conversions are not handed the virtual
 * clock but follow its offset, so each date test sets the clock up first. The other tests depend
 * on their arguments alone, with a fixed seed where chance plays a part.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/clock.h"
#include "models/common/date_time_extensions.h"
#include "models/common/letter_case.h"
#include "models/common/list_extensions.h"
#include "models/messages/connection_info.h"
#include "models/samples/nested_records.h"

namespace zubo {

namespace {

using namespace std::chrono_literals;
using namespace DateTimeExtensions;
using engine::DateTimeKind;

TEST(Dates, TimestampsAreTruncatedAndClamped) {
  engine::VirtualClock clock;
  clock.SetLocalOffset(3h);
  // As wall-clock time three hours ahead of UTC, 03:00:10 is ten seconds after the epoch. An
  // Unspecified date is read as a Local one.
  const std::int64_t tenPastThree = UnixDate(3 * 3600 + 10).Ticks();
  const std::pair<DateTime, std::int32_t> cases[] = {
      {UnixDate(5) + 900ms, 5},
      {UnixDate(-5) - 900ms, -5},
      {DateTime::MinValue(), INT32_MIN},
      {DateTime::FromDate(2040, 1, 1), INT32_MAX},
      {DateTime(tenPastThree, DateTimeKind::Local), 10},
      {DateTime(tenPastThree, DateTimeKind::Unspecified), 10},
  };
  for (const auto& [date, seconds] : cases) {
    EXPECT_EQ(ToUnixTimestamp(date), seconds) << date.ToString();
  }
  // Zero and negative stamps read back as MinValue, so they do not survive a round trip.
  EXPECT_EQ(FromUnixTimestamp(0), DateTime::MinValue());
  EXPECT_EQ(FromUnixTimestamp(-5), DateTime::MinValue());
  EXPECT_EQ(FromUnixTimestamp(1).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(Max().ToString(), "2038-01-19 03:14:07");
}

TEST(Dates, ALocalDateTravelsAsItsInstant) {
  engine::VirtualClock clock;
  clock.SetLocalOffset(3h);
  const std::int64_t noon = (DateTime::FromDate(2000, 1, 1) + 12h).Ticks();
  const std::int64_t binary = ToBinary(DateTime(noon, DateTimeKind::Local));
  // INT64_MIN sets the sign bit, which marks a local date, and the rest holds UTC ticks. Noon at
  // +3h is stored as 09:00 and reads as 08:00 once the offset is -1h.
  EXPECT_EQ(binary, INT64_MIN + noon - 3 * TimeSpan::TicksPerHour);

  // In UTC this date lies before the earliest one, yet it must come back unchanged.
  const DateTime firstTick(1, DateTimeKind::Local);
  EXPECT_EQ(FromBinary(ToBinary(firstTick)), firstTick);
  // Three hours after the last tick there is no date to return.
  EXPECT_FALSE(FromBinary(INT64_MIN + DateTime::MaxTicks));

  clock.SetLocalOffset(-1h);
  EXPECT_EQ(FromBinary(binary).value().ToString(), "2000-01-01 08:00:00");
  EXPECT_EQ(FromBinary(binary).value().Kind(), DateTimeKind::Local);
  // One hour before the earliest date comes out as 23:00 of that same first day.
  EXPECT_EQ(FromBinary(INT64_MIN).value().ToString(), "0001-01-01 23:00:00");
}

TEST(OrderedMap, KeepsInsertionOrderAndAddressesThroughRemovals) {
  OrderedMap<int, char> map{{3, 'a'}, {1, 'b'}, {2, 'c'}};
  const char* last = map.Find(2);
  EXPECT_FALSE(map.Add(1, 'x'));
  EXPECT_TRUE(map.Remove(3));
  EXPECT_FALSE(map.Remove(3));
  map[0] = 'd';
  // A key that was removed returns at the end, not in its old place.
  map[3] = 'e';
  EXPECT_EQ(map.Keys(), (std::vector{1, 2, 0, 3}));
  EXPECT_EQ(map.Values(), (std::vector{'b', 'c', 'd', 'e'}));
  EXPECT_EQ(map.Find(2), last);
  EXPECT_THROW(map.At(9), std::out_of_range);
}

TEST(Shuffle, ReachesEveryOrderAndDrawsNothingForOneItem) {
  engine::Random random(1);
  std::vector<int> single{1};
  ListExtensions::Shuffle(single, random);
  // Equal values show that shuffling one item left the generator untouched.
  EXPECT_EQ(random.Next(), engine::Random(1).Next());

  std::set<std::vector<int>> orders;
  for (int i = 0; i < 100; ++i) {
    std::vector list{1, 2, 3};
    ListExtensions::Shuffle(list, random);
    orders.insert(list);
  }
  // Three items have 3! = 6 orders.
  EXPECT_EQ(orders.size(), 6);
}

TEST(FoldCase, LowersLettersAndLeavesTheRest) {
  // The multiplication sign lies among the accented capitals in Unicode but has no lower case.
  EXPECT_EQ(FoldCase("ZuBo_9 ÉÖ×ŞŁŽ ΩЖЁ 猿"), "zubo_9 éö×şłž ωжё 猿");
  // A lead byte with nothing after it is copied as it is.
  EXPECT_EQ(FoldCase("A\xC3"), "a\xC3");
}

TEST(ConnectionInfo, OnlyAKnownAddressMakesAMatch) {
  // Equal second values match even when the hosts differ. With both empty the hosts decide, and
  // the third value has to agree as well.
  const struct {
    ConnectionInfo A, B;
    bool AreEqual;
  } cases[] = {
      {{"a", "", 1}, {"a", "", 1}, true},        {{"a", "", 1}, {"b", "", 1}, false},
      {{"", "::1", 1}, {"", "::2", 1}, false},   {{"a", "::1", 1}, {"b", "::1", 1}, true},
      {{"a", "::1", 1}, {"a", "::1", 2}, false}, {{"", "", 1}, {"", "", 1}, true},
      {{"", "", 1}, {"a", "", 1}, false},
  };
  for (const auto& [a, b, areEqual] : cases) {
    EXPECT_EQ(a.Equals(b), areEqual) << a.Host() << " and " << b.Host();
    EXPECT_EQ(b.Equals(a), areEqual) << b.Host() << " and " << a.Host();
  }
}

}  // namespace

}  // namespace zubo
