// Writes countdowns.
#pragma once

#include <cstdint>
#include <string>

namespace zubo::TimeFormatter {

// The two largest units that are not zero, as markup: white counts, and unit names of font `size`.
std::string SecToString(int64_t second, int size);

}  // namespace zubo::TimeFormatter
