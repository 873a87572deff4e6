#pragma once

#include <windows.h>

#include <algorithm>

#include "base/clock.hpp"
#include "base/handle_win.hpp"

namespace trevale {

// A high-resolution waitable timer, or an ordinary one on systems that do not know the flag.
inline OwnedHandle create_precise_timer() {
    constexpr DWORD high_resolution = 2;
    OwnedHandle timer(CreateWaitableTimerExW(nullptr, nullptr, high_resolution, TIMER_ALL_ACCESS));
    if (timer) return timer;
    return OwnedHandle(CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS));
}

inline bool arm_timer(const OwnedHandle& timer, Duration delay) {
    // A negative due time is relative to now.
    const LARGE_INTEGER due{.QuadPart = -std::max<LONGLONG>(delay / 100ns, 1)};
    return SetWaitableTimer(timer.get(), &due, 0, nullptr, nullptr, FALSE) != FALSE;
}

}  // namespace trevale
