// How deeply a JSON text nests, measured without parsing it, so that a reader can refuse a text
// that would take more stack to build and tear down than it has.
#pragma once

#include <string_view>

namespace engine {

// The deepest any text that comes from outside may nest. Every file and answer of ours stays
// below ten.
inline constexpr int MaxJsonDepth = 64;

// The greatest number of objects and lists open at once, with brackets in strings not counted.
// Counting stops at `limit + 1`, so a hostile text costs no more than one look at each byte.
int JsonDepth(std::string_view text, int limit = MaxJsonDepth);

inline bool NestsTooDeeply(std::string_view text) { return JsonDepth(text) > MaxJsonDepth; }

}  // namespace engine
