#pragma once

#include <cstdint>
#include <optional>

#include "tempo/adaptive.hpp"
#include "tempo/engine/events.hpp"
#include "tempo/engine/timing.hpp"

namespace trevale::tempo {

// Measures laps, and the part of each that went into switching teams, which the rhythm can plan anew.
class LapCounter {
public:
    // The time from the call of a team's last Pokémon to the start of the next team.
    void add_switch_out(Millis called_at_ms, Millis now);

    // A secondary that outlasts its tank's cooldown is a late cost of the earlier switches. It counts as
    // switching time if the player really waits for it and no longer.
    void predict_secondary_wait(const PairWaits& waits, Millis now);
    void settle_secondary_wait(Millis now);

    // Ends the running lap, which goes to the rhythm, and starts the next. The first call only starts one.
    std::optional<LapSummary> close_lap(RotationKind kind, double plan_ms, AdaptiveRhythm& rhythm,
                                        const PhysicalParams& params, Millis now);

private:
    std::optional<Millis> lap_start_ms_;
    std::uint64_t laps_closed_ = 0;
    Millis total_real_ms_ = 0;
    Millis switching_ms_ = 0;  // in the running lap
    Millis secondary_wait_ms_ = 0;
    Millis secondary_due_ms_ = 0;
};

}  // namespace trevale::tempo
