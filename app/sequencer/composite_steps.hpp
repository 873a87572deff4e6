#pragma once

#include <cstddef>
#include <variant>
#include <vector>

#include "base/clock.hpp"
#include "core/config/config.hpp"

namespace trevale {

struct PreparedStep {
    Duration delay{};  // after the step before it, or after the start
    std::variant<KeyChord, composite_step::Mouse> input;
};

// A composite action with its names turned into keys and its waits into delays.
struct PreparedSteps {
    std::vector<PreparedStep> steps;
    std::size_t skipped = 0;  // catalog actions that have no key
    bool uses_mouse = false;
};

PreparedSteps prepare_steps(const CompositeAction& composite, const Config& config);

}  // namespace trevale
