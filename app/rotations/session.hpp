#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/sequencer/delivery_guard.hpp"
#include "core/config/config.hpp"
#include "tempo/engine/rotation_engine.hpp"

namespace trevale {

// All that the configuration says about the timing of the active rotation. While it stays the same, saving
// leaves a running rotation alone: names, keys and the indicator are read afresh at each step.
struct RotationSyncKey {
    std::optional<tempo::RotationSpec> spec;  // none in the simple combo, and without a profile
    tempo::PhysicalParams params;
    bool adaptive_rhythm_enabled = false;
    std::string active_profile_222;
    std::string active_profile_15;

    static RotationSyncKey from_config(const Config& config);

    bool operator==(const RotationSyncKey&) const = default;
};

// A rotation from its first combo on.
struct RotationSession {
    RotationSyncKey sync_key;
    tempo::RotationEngine engine;
    std::optional<std::string> plan_fallback_reason;  // the planner's error, when the engine has no timer

    std::optional<std::uint64_t> last_switch_ms;
    std::optional<DeliveryGuard> armed_guard;  // of the request that the engine holds armed
    std::optional<DeliveryGuard> target;       // of the last action: the game that the cooldowns belong to
    bool interrupted = false;                  // nothing is played until a restart

    void restart(std::uint64_t now);
    void disarm();
};

// Keeps the session in step with the configuration: it starts anew when its timing changed, and ends when
// there is no rotation to play.
void sync_session(std::optional<RotationSession>& session, const Config& config, std::uint64_t now);

// Of the active rotation mode, trimmed; empty when there is none.
std::string active_profile_name(const Config& config);

}  // namespace trevale
