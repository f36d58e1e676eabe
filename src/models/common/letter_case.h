// Comparing names without regard to case, the same way on every machine.
#pragma once

#include <string>
#include <string_view>

namespace zubo {

// The UTF-8 text with its Latin, Greek and Cyrillic capitals in lower case, whatever the locale.
std::string FoldCase(std::string_view text);

}  // namespace zubo
