#pragma once

#include <cstddef>
#include <expected>
#include <optional>
#include <variant>

#include "tempo/engine/events.hpp"
#include "tempo/engine/lap_counter.hpp"
#include "tempo/engine/timing.hpp"
#include "tempo/error.hpp"

namespace trevale::tempo {

// Decides when the next action of a rotation is due. Its owner plays the actions and reports each call and
// cast; every `now` is a reading of the owner's one monotonic clock.
//
//   2-2-2:  Combo -> TeamSwitch, for each of three pairs
//   1,5:    Combo (part 1) -> Part2 -> TeamSwitch, for each of two trios
class RotationEngine {
public:
    static std::expected<RotationEngine, TempoError> create(const RotationSpec& spec,
                                                            const PhysicalParams& params, Millis now);

    // For a team that cannot be planned: there is no timer, and every action is due at once.
    static RotationEngine fallback(const RotationSpec& spec, PhysicalParams params, Millis now);

    // Back to the first combo, with no cooldown running and nothing learnt.
    void restart(Millis now);

    // The player asks for the next action. When it is not due, or `defer` is set, the request is armed, or
    // an armed one is taken back.
    TimingEvent request_next_action(Millis now, bool defer);
    // The armed action, once it is due.
    std::optional<TimingEvent> take_due_action(Millis now, bool busy);
    bool armed() const { return armed_; }
    void disarm() { armed_ = false; }

    // Each of these ends a phase. The first team's first action also closes the lap.
    std::optional<LapSummary> complete_combo_222(Millis now);
    std::optional<LapSummary> complete_part1(Millis now);
    void complete_part2(Millis now);
    void begin_team_222(std::size_t old_pair, std::size_t new_pair, Millis now);
    void begin_team_15(std::size_t old_trio, std::size_t new_trio, Millis now);

    void note_secondary_called(std::size_t pair, Millis now);
    void note_called_15(std::size_t trio, Position position, Millis now);
    // The Pokémon whose skill this trio borrows was called.
    void note_guest_called(std::size_t trio, Millis now);
    void record_cast_222(std::size_t pair, Role222 role, Millis now);
    void record_cast_15(std::size_t trio, Role15 role, Millis now);

    // The game's automatic combo casts whatever the middle has ready. Whether, as the trio's part 2, it also
    // casts the skill that the other trio borrows, and whether it casts the skills of part 1.
    bool guest_ready(std::size_t trio, Millis now) const;
    bool part1_ready(std::size_t trio, Millis now) const;

    // How long after the start of the phase its action is due.
    double phase_target_ms(Millis now) const;
    // Negative once the action is overdue.
    double phase_remaining_ms(Millis now) const;
    Millis phase_elapsed_ms(Millis now) const { return run_.elapsed_ms(now); }
    Blocker blocker(Millis now) const;
    IndicatorColor indicator_color(Millis now) const;

    CooldownSnapshot cooldown_snapshot(std::size_t slot, Millis now) const {
        return run_.cooldowns.snapshot(slot, now);
    }
    double cooldown_remaining_ms(std::size_t slot, Millis now) const {
        return run_.cooldowns.remaining_ms(slot, now);
    }

    RotationKind kind() const;
    EnginePhase phase() const { return run_.phase; }
    std::size_t team() const { return run_.team; }
    std::size_t next_team() const { return (run_.team + 1) % rotation_team_count(kind()); }
    const AdaptiveRhythm& adaptive() const { return run_.adaptive; }

    double plan_lap_ms() const;
    // Null for the other kind of rotation.
    const LapPlan222* plan_222() const;
    const LapPlan15* plan_15() const;
    bool fast_switch_active() const;

    const PhysicalParams& params() const { return params_; }
    void set_blue_alert_threshold_ms(Millis threshold_ms) { params_.blue_alert_threshold_ms = threshold_ms; }

private:
    using Rotation = std::variant<Rotation222, Rotation15>;

    RotationEngine(Rotation rotation, const PhysicalParams& params, Millis now);

    TimingEvent event(TimingEvent::Kind kind) const { return {kind, run_.phase, run_.team, next_team()}; }
    TimingEvent fire();
    void enter(EnginePhase phase, Millis now);
    void begin_team(std::size_t old_team, std::size_t new_team, Millis now);
    std::optional<LapSummary> close_lap_at_first_team(Millis now);
    // Null unless this is a 1,5 rotation whose cooldowns are followed.
    const RotationSpec15* tracked_15() const;
    void call_out_15(std::size_t trio, Position position, Millis now);
    // How long the automatic combo takes to get through the trio's part 2; none when it is played by keys.
    std::optional<double> auto_combo_ms(std::size_t trio) const;

    Rotation rotation_;
    PhysicalParams params_;
    RunState run_;
    LapCounter laps_;
    // A request for the action of the current phase. It cannot go stale: every change of phase clears it.
    bool armed_ = false;
};

}  // namespace trevale::tempo
