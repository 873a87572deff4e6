#pragma once

#include <cstdint>

#include "win32/window_tracker/target.hpp"

namespace trevale {

// What a request was made for. A key goes out long after the shortcut that asked for it, so the worker
// checks before each one that the game window is still this one and that nothing cancelled the request.
struct DeliveryGuard {
    WindowId window{};
    std::uint64_t tracker_generation = 0;
    std::uint64_t generation = 0;  // the worker's cancel generation

    static DeliveryGuard from(const FocusToken& token, std::uint64_t generation) {
        return {token.window, token.generation, generation};
    }

    bool is_for(const FocusToken& token) const {
        return token.window == window && token.generation == tracker_generation;
    }

    bool operator==(const DeliveryGuard&) const = default;
};

}  // namespace trevale
