#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "app/sequencer/taps.hpp"
#include "tempo/engine/rotation_engine.hpp"

// The keys and waits of each rotation action. A sequence tells the engine the time of every key that casts or
// calls, and returns false at the first step that fails; what was sent until then stays on record.
namespace trevale {

// What one action is played with.
struct RotationAction {
    SequencerContext& context;
    const Config& config;
    const DeliveryGuard& guard;
    tempo::RotationEngine& engine;
    std::function<bool(std::uint64_t ms)> wait;  // false when it was cut short
    std::function<void(const tempo::LapSummary&)> report_lap;

    // Each gives the time of the press, or none when the key was not sent.
    std::optional<std::uint64_t> tap(KeyChord key) const {
        return tap_guarded_key(context, key, config.fine_tuning.key_hold_ms, guard);
    }
    std::optional<std::uint64_t> tap_combo() const { return tap_combo_with_support(context, config, guard); }
};

// The tank's combo, the call of the secondary, and its combo.
bool play_combo_222(const RotationAction& action, std::size_t pair);

// The opener's combo, the call of the middle, and its first skills.
bool play_part1(const RotationAction& action, std::size_t trio);

// The middle's other skills, the call of the finisher, and its combo.
bool play_part2(const RotationAction& action, std::size_t trio);

// The call of the next team's first Pokémon. A switch too soon after the last one is dropped, which is no
// failure.
bool play_team_switch(const RotationAction& action, std::size_t from, std::size_t to,
                      std::optional<std::uint64_t>& last_switch_ms);

}  // namespace trevale
