/*
 * Lets a writer that waits for readers yield its processor time.
 */
#include "base/snapshot_cell.hpp"

#include <thread>

namespace trevale {

void yield_thread() {
    std::this_thread::yield();
}

}  // namespace trevale
