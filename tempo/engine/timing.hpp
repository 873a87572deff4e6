#pragma once

#include <array>
#include <cstddef>

#include "tempo/adaptive.hpp"
#include "tempo/cooldown.hpp"
#include "tempo/engine/events.hpp"
#include "tempo/planner/lap_plan.hpp"

// When the action of a phase is due, and what it waits for, for each kind of rotation.
namespace trevale::tempo {

struct Rotation222 {
    RotationSpec222 spec;
    LapPlan222 plan;
};

struct Rotation15 {
    RotationSpec15 spec;
    LapPlan15 plan;
};

// Where a run stands.
struct RunState {
    RunState(const PhysicalParams& params, Millis now) : cooldowns(params, now), phase_start_ms(now) {}

    CooldownModel cooldowns;
    AdaptiveRhythm adaptive;
    std::size_t team = 0;
    EnginePhase phase = EnginePhase::FirstCombo;
    Millis phase_start_ms;
    // When each team last called these Pokémon; 0 for never. The closer ends its team's turn: a pair's
    // secondary or a trio's finisher.
    std::array<Millis, pair_count> closer_called_at_ms{};
    std::array<Millis, trio_count> middle_called_at_ms{};

    Millis elapsed_ms(Millis now) const { return saturating_sub(now, phase_start_ms); }

    // How far into this phase a call was made, or `expected_ms` while it is still to come.
    double call_offset_ms(Millis called_at_ms, double expected_ms) const {
        const bool called = called_at_ms != 0 && called_at_ms >= phase_start_ms;
        return called ? fractional(called_at_ms - phase_start_ms) : expected_ms;
    }
};

// Targets count from the start of the phase. The first combo has none.
double phase_target_ms(const Rotation222& rotation, const RunState& run, const PhysicalParams& params,
                       Millis now);
double phase_target_ms(const Rotation15& rotation, const RunState& run, const PhysicalParams& params,
                       Millis now);

Blocker blocker(const Rotation222& rotation, const RunState& run, const PhysicalParams& params, Millis now);
Blocker blocker(const Rotation15& rotation, const RunState& run, const PhysicalParams& params, Millis now);

// How long each Pokémon of the current pair still keeps the pair's combo waiting.
struct PairWaits {
    double tank_ms = 0;
    double secondary_ms = 0;
};
PairWaits pair_waits(const RunState& run, const PhysicalParams& params, Millis now);

}  // namespace trevale::tempo
