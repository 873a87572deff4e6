#include "tests/support/allocation_count.hpp"

#include <atomic>

// NOLINTNEXTLINE: the sanitizers' own name. Replacing `operator new` would blind them.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*on_malloc)(const volatile void*, std::size_t),
                                                         void (*on_free)(const volatile void*));
// NOLINTNEXTLINE: the same.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace trevale::test {

std::size_t allocation_count() {
    static constinit std::atomic<std::size_t> count{0};
    [[maybe_unused]] static const int installed = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t) { ++count; }, [](const volatile void*) {});
    return count;
}

std::size_t allocated_bytes() {
    return __sanitizer_get_current_allocated_bytes();
}

}  // namespace trevale::test
