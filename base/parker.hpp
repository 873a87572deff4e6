#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include "base/clock.hpp"
#include "base/io_error.hpp"

namespace trevale {

// The one way portable code blocks: an auto-reset event with a precise time-out. One thread parks, any
// thread unparks. Unparks are not counted, and one given early ends the next park at once.
class Parker {
public:
    // Panics when the system has no event to give.
    Parker();
    static IoResult<std::shared_ptr<Parker>> create();

    IoResult<> unpark() const;
    // True when unparked, false when the time ran out.
    bool park(std::optional<Duration> timeout = std::nullopt) const;
    // The same, but the time runs out within microseconds of `timeout` instead of up to a millisecond late,
    // as a system timer may. It stays awake for the last stretch, so it is for the waits that time a key.
    bool park_precisely(Duration timeout) const;

private:
    struct State;

    explicit Parker(std::shared_ptr<State> state) : state_(std::move(state)) {}
    static IoResult<std::shared_ptr<State>> create_state();

    std::shared_ptr<State> state_;
};

void sleep_for(Duration duration);

// The millisecond time-out of a wait that has no timer. It stays below INFINITE.
constexpr std::uint32_t covering_milliseconds(Duration duration) {
    const auto whole = std::chrono::ceil<std::chrono::milliseconds>(
        std::chrono::duration_cast<std::chrono::microseconds>(duration));
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(whole.count(), 0, 0xFFFF'FFFE));
}

}  // namespace trevale
