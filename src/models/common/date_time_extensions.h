// The two forms in which dates travel.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/date_time.h"

namespace zubo {

namespace DateTimeExtensions {

// Whole seconds since 1970, clamped to 32 bits. A date that is not UTC is taken as local time.
std::int32_t ToUnixTimestamp(engine::DateTime date);

// Zero or less means "no date" and gives the minimum date.
engine::DateTime FromUnixTimestamp(std::int32_t seconds);

// The latest date that a timestamp can carry: the date of things that never expire.
engine::DateTime Max();

// Ticks in the low 62 bits and the kind in the top two. A local date travels as its UTC instant.
std::int64_t ToBinary(engine::DateTime date);

// Nothing for a value outside the years 1 to 9999.
std::optional<engine::DateTime> FromBinary(std::int64_t binary);

}  // namespace DateTimeExtensions

}  // namespace zubo
