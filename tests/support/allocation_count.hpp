#pragma once

#include <cstddef>

namespace trevale::test {

// How many heap allocations all threads together have made since the first call. Sanitizer builds only.
std::size_t allocation_count();

}  // namespace trevale::test
