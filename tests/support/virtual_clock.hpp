#pragma once

#include "base/clock.hpp"

// In the native build `Clock` stands still while any thread can run. Once all are parked it jumps to
// the earliest deadline, so waits are exact and an hour passes in a moment.
namespace trevale::test {

// Lets `duration` pass, and returns once everything due by then has run and parked again.
void advance(Duration duration);
void advance_to(Instant instant);

// Returns once every other thread is parked. No time passes.
inline void settle() {
    advance(0ns);
}

}  // namespace trevale::test
