// The least that a 250 Hz loop can do, as the input loop's yardstick: sleep to a 4 ms grid, read the pad.
#include "base/clock.hpp"
#include "win32/gamepad_poll.hpp"
#include "win32/waitable_timer.hpp"

int wmain() {
    using namespace trevale;
    const auto timer = WaitableTimer::create().value();
    for (Instant due = Clock::now() + 4ms; timer.sleep(time_until(due)); due += 4ms) read_gamepad_state();
    return 1;
}
