#pragma once

#include <cstddef>

namespace trevale::test {

// How many heap allocations all threads together have made since the first call. Sanitizer builds only.
std::size_t allocation_count();

// How much of the heap is in use now. Sanitizer builds only.
std::size_t allocated_bytes();

}  // namespace trevale::test
