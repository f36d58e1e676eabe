// The forms in which the kit receives and stores dates.
#pragma once

#include "game_management/kit_prelude.h"

namespace TollikUtils::DateTimeExtensions {

// The width of the number tells its unit. Zero or less gives the minimum date.
DateTime FromUnixTimestamp(int32_t seconds);
DateTime FromUnixTimestamp(int64_t milliseconds);

// "18 December 2026", which is read back as that day's midnight in UTC.
std::string ToLongDate(DateTime date);
std::optional<DateTime> ParseLongDate(const std::string& text);

// "12/18/2026 14:05:09": month, day, year and the 24-hour time, in UTC.
std::string ToGeneralDate(DateTime date);
std::optional<DateTime> ParseGeneralDate(const std::string& text);

}  // namespace TollikUtils::DateTimeExtensions
