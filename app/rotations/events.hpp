#pragma once

#include <cstdint>
#include <string_view>

#include "tempo/engine/rotation_engine.hpp"

namespace trevale {

// Logs the engine's answer to a request for the next action, with its reasons. It belongs before the action
// is played, while the engine is still in the phase that was asked about.
void log_rotation_event(std::string_view source, const tempo::RotationEngine& engine,
                        const tempo::TimingEvent& event, std::uint64_t now);

}  // namespace trevale
