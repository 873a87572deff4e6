#include <windows.h>

#include "base/timer_win.hpp"
#include "win32/waitable_timer.hpp"

namespace trevale {

struct WaitableTimer::State {
    OwnedHandle timer;
};

Win32Result<WaitableTimer> WaitableTimer::create() {
    OwnedHandle timer = create_precise_timer();
    if (!timer) return last_api_failure("CreateWaitableTimerExW");
    return WaitableTimer(std::make_shared<State>(std::move(timer)));
}

Win32Result<> WaitableTimer::sleep(Duration duration) const {
    if (duration <= 0ns) return {};
    if (!arm_timer(state_->timer, duration)) return last_api_failure("SetWaitableTimer");
    if (WaitForSingleObject(state_->timer.get(), INFINITE) == WAIT_FAILED) {
        return win32_failure(Win32Error::Api{"WaitForSingleObject", "WAIT_FAILED ao aguardar WaitableTimer"});
    }
    return {};
}

}  // namespace trevale
