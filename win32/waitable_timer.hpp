#pragma once

#include <memory>

#include "base/clock.hpp"
#include "win32/error.hpp"

namespace trevale {

// A high-resolution timer on which one thread sleeps.
class WaitableTimer {
public:
    static Win32Result<WaitableTimer> create();

    Win32Result<> sleep(Duration duration) const;

private:
    struct State;

    explicit WaitableTimer(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

}  // namespace trevale
