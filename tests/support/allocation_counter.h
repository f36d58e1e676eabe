// Counts heap allocations, for code that promises to make none.
#pragma once

#include <cstddef>

namespace engine {

// How many the calling thread has made so far.
size_t AllocationCount();

}  // namespace engine
