// Turns numbers and dates into the short texts that screens show.
#pragma once

#include <string>

#include "foundation/prelude.h"

namespace zubo::FormatExtension {

// "1,234,567".
std::string Grouped(int64_t value);
// "3d ago". `now` is the server's time.
std::string HowLongAgo(DateTime date, DateTime now);
// "21st".
std::string DisplayIntegerWithSuffix(int num);
// "1.5K", with up to four decimals.
std::string MinifyLong(int64_t value);

constexpr float InchesToCM(float inches) { return inches * 2.54f; }

}  // namespace zubo::FormatExtension
