#include <windows.h>

#include <array>

#include "base/parker.hpp"
#include "base/timer_win.hpp"

namespace trevale {

struct Parker::State {
    OwnedHandle event;
    // Made at the first timed wait; most parkers never need one.
    std::optional<OwnedHandle> timer;
};

IoResult<std::shared_ptr<Parker::State>> Parker::create_state() {
    OwnedHandle event(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    if (!event) return std::unexpected(IoError::last());
    return std::make_shared<State>(std::move(event), std::nullopt);
}

IoResult<> Parker::unpark() const {
    if (!SetEvent(state_->event.get())) return std::unexpected(IoError::last());
    return {};
}

bool Parker::park(std::optional<Duration> timeout) const {
    HANDLE event = state_->event.get();
    if (!timeout) return WaitForSingleObject(event, INFINITE) == WAIT_OBJECT_0;

    if (!state_->timer) state_->timer = create_precise_timer();
    const OwnedHandle& timer = *state_->timer;
    if (!timer || !arm_timer(timer, *timeout)) {
        return WaitForSingleObject(event, covering_milliseconds(*timeout)) == WAIT_OBJECT_0;
    }
    const std::array handles{event, timer.get()};
    return WaitForMultipleObjects(handles.size(), handles.data(), FALSE, INFINITE) == WAIT_OBJECT_0;
}

// Wine ends a timer's wait up to a millisecond late, more often than not by most of it.
constexpr Duration awake_stretch = 2ms;

bool Parker::park_precisely(Duration timeout) const {
    const Instant deadline = Clock::now() + timeout;
    if (timeout > awake_stretch && park(timeout - awake_stretch)) return true;
    while (Clock::now() < deadline) {
        if (WaitForSingleObject(state_->event.get(), 0) == WAIT_OBJECT_0) return true;
        SwitchToThread();
    }
    return false;
}

Instant Clock::now() noexcept {
    static const LONGLONG frequency = [] {
        LARGE_INTEGER value;
        QueryPerformanceFrequency(&value);
        return value.QuadPart;
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    // Whole seconds apart, or the product would overflow after a quarter of an hour.
    return Instant(std::chrono::seconds(counter.QuadPart / frequency) +
                   Duration(counter.QuadPart % frequency * 1'000'000'000 / frequency));
}

}  // namespace trevale
