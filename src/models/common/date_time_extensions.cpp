/*
 * Converts dates to and from 32-bit Unix seconds and a 64-bit binary form that also carries the
 * kind. Local dates are shifted to UTC when written and back by this machine's offset when read,
 * so `ToBinary` and `LocalFromInstant` must mirror each other.
 */
#include "models/common/date_time_extensions.h"

#include <algorithm>
#include <limits>

#include "engine/core/clock.h"

namespace zubo {

namespace {

using engine::Clock;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using Seconds32 = std::numeric_limits<std::int32_t>;

constexpr int KindShift = 62;
constexpr std::int64_t TicksCeiling = std::int64_t{1} << KindShift;
constexpr std::int64_t TicksMask = TicksCeiling - 1;

constexpr std::int64_t WithKind(std::int64_t ticks, DateTimeKind kind) {
  // The mask keeps a negative tick count from spilling into the kind bits.
  return (ticks & TicksMask) |
         static_cast<std::int64_t>(static_cast<std::uint64_t>(kind) << KindShift);
}

std::optional<DateTime> DateIfInRange(std::int64_t ticks, DateTimeKind kind) {
  if (ticks < 0 || ticks > DateTime::MaxTicks) {
    return std::nullopt;
  }
  return DateTime(ticks, kind);
}

// East of Greenwich, the first hours of year 1 lie before year 1 in UTC. Such an instant is
// negative and wraps around into the last day of the tick field.
std::optional<DateTime> LocalFromInstant(std::int64_t field) {
  // Two hours east of Greenwich, 01:00 on the first day is stored as -1 hour, which wraps to one
  // hour below the ceiling. Subtracting the ceiling restores -1 hour, and the offset gives 01:00
  // again.
  const std::int64_t instant =
      field > TicksCeiling - TimeSpan::TicksPerDay ? field - TicksCeiling : field;
  const std::int64_t local = instant + Clock::LocalOffset().Ticks();
  // A reader further west can still end up below zero: -1 hour with an offset of -5 gives -6,
  // which becomes 18:00 on the first day.
  return DateIfInRange(local < 0 ? local + TimeSpan::TicksPerDay : local, DateTimeKind::Local);
}

}  // namespace

std::int32_t DateTimeExtensions::ToUnixTimestamp(DateTime date) {
  const TimeSpan sinceEpoch = Clock::ToUtc(date) - DateTime::UnixEpoch();
  // Clamping has to precede the cast, so that dates after January 2038 give the largest timestamp
  // instead of wrapping.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      sinceEpoch.Ticks() / TimeSpan::TicksPerSecond, Seconds32::min(), Seconds32::max()));
}

DateTime DateTimeExtensions::FromUnixTimestamp(std::int32_t seconds) {
  return seconds > 0 ? DateTime::UnixEpoch() + std::chrono::seconds(seconds) : DateTime::MinValue();
}

DateTime DateTimeExtensions::Max() { return FromUnixTimestamp(Seconds32::max()); }

std::int64_t DateTimeExtensions::ToBinary(DateTime date) {
  const std::int64_t offset = date.Kind() == DateTimeKind::Local ? Clock::LocalOffset().Ticks() : 0;
  return WithKind(date.Ticks() - offset, date.Kind());
}

std::optional<DateTime> DateTimeExtensions::FromBinary(std::int64_t binary) {
  const std::int64_t ticks = binary & TicksMask;
  const bool isLocal = binary < 0;
  // The sign bit marks a local date, so `binary` is not negative in the other branch and the shift
  // yields just 0 or 1.
  return isLocal ? LocalFromInstant(ticks)
                 : DateIfInRange(ticks, static_cast<DateTimeKind>(binary >> KindShift));
}

}  // namespace zubo
