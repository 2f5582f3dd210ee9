#pragma once
// Counts heap allocations made through operator new, so a benchmark can say how many a frame makes.
// The counting replacement of operator new lives in AllocationCounter.cpp and covers the whole
// benchmark program.
#include <cstdint>

namespace benchsupport {

uint64_t AllocationCount();

}  // namespace benchsupport
