#pragma once

#include <memory>
#include <optional>

#include "base/parker.hpp"
#include "win32/error.hpp"

namespace trevale {

// Wakes the thread that holds the `WakeWaiter`. Copy it freely; signals are not counted.
class WakeEvent {
public:
    explicit WakeEvent(std::shared_ptr<Parker> parker) : parker_(std::move(parker)) {}

    Win32Result<> signal() const {
        const auto set = parker_->unpark();
        if (!set) return std::unexpected(Win32Error::from_api("SetEvent", set.error().code));
        return {};
    }

private:
    std::shared_ptr<Parker> parker_;
};

// The waiting side, held by one thread.
class WakeWaiter {
public:
    static Win32Result<WakeWaiter> create() {
        auto parker = Parker::create();
        if (!parker) return std::unexpected(Win32Error::from_api("CreateEventW", parker.error().code));
        return WakeWaiter(std::move(*parker));
    }

    WakeWaiter(WakeWaiter&&) = default;
    WakeWaiter& operator=(WakeWaiter&&) = default;

    WakeEvent event() const { return WakeEvent(parker_); }

    // True when the time ran out without a signal.
    bool wait_timeout(std::optional<Duration> timeout) const { return !parker_->park(timeout); }
    // The same, ending at the time to within microseconds.
    bool wait_precisely(Duration timeout) const { return !parker_->park_precisely(timeout); }

private:
    explicit WakeWaiter(std::shared_ptr<Parker> parker) : parker_(std::move(parker)) {}

    std::shared_ptr<Parker> parker_;
};

}  // namespace trevale
