/*
 * Ties the plan, the cooldowns and the lap counter to one cycle of phases. A request, or an armed
 * one that has come due, yields an event, but only the owner's report that the action was played
 * moves the phase on and restarts its clock. Reports of calls and casts update the run state, from
 * which the target of the phase is worked out anew at each query. Without cooldown tracking those
 * reports change nothing and every target is 0.
 */
#include "tempo/engine/rotation_engine.hpp"

#include <utility>

namespace trevale::tempo {
namespace {

// The cooldowns that run at full speed while this Pokémon is out.
SlotSet out_slots(const RotationSpec15& spec, std::size_t trio, Position position) {
    // For trio 0's middle these are slots 1 and 2, and also 9 if trio 1 borrows its skill: the
    // cooldown of a lent skill is kept under the borrower.
    SlotSet slots;
    slots[cooldown_slot_15(trio, Role15::Opener)] = position == Position::Opener;
    slots[cooldown_slot_15(trio, Role15::MiddlePart1)] = position == Position::Middle;
    slots[cooldown_slot_15(trio, Role15::MiddlePart2)] = position == Position::Middle;
    slots[cooldown_slot_15(trio, Role15::Finisher)] = position == Position::Finisher;
    slots[cooldown_slot_15(other_trio(trio), Role15::Guest)] = spec.lent_skill(trio, position) != nullptr;
    return slots;
}

// 0 when the role has no playable skill.
Millis cooldown_of(const RotationSpec15& spec, std::size_t trio, Role15 role, const PhysicalParams& params) {
    switch (role) {
        case Role15::Opener: return spec.trios.at(trio).opener_cd_ms;
        case Role15::MiddlePart1: return spec.part_cooldown_ms(trio, Part::One, params).value_or(0);
        case Role15::MiddlePart2: return spec.part_cooldown_ms(trio, Part::Two, params).value_or(0);
        case Role15::Finisher: return spec.trios.at(trio).finisher_cd_ms;
        case Role15::Guest: return spec.guest(trio) ? spec.guest(trio)->cd_ms : 0;
    }
    // Every role returns above. A new one needs its own case, as reaching this is undefined
    // behaviour.
    std::unreachable();
}

}  // namespace

RotationEngine::RotationEngine(Rotation rotation, const PhysicalParams& params, Millis now)
    : rotation_(std::move(rotation)), params_(params), run_(params, now) {}

// When planning fails, its error is passed on and no engine is built; `fallback` serves such a
// team.
std::expected<RotationEngine, TempoError> RotationEngine::create(const RotationSpec& spec,
                                                                 const PhysicalParams& params, Millis now) {
    if (const auto* pairs = std::get_if<RotationSpec222>(&spec)) {
        const auto plan = plan_rotation_222(*pairs, params);
        if (!plan) return std::unexpected(plan.error());
        return RotationEngine(Rotation222{*pairs, *plan}, params, now);
    }
    const auto& trios = std::get<RotationSpec15>(spec);
    const auto plan = plan_rotation_15(trios, params);
    if (!plan) return std::unexpected(plan.error());
    return RotationEngine(Rotation15{trios, *plan}, params, now);
}

RotationEngine RotationEngine::fallback(const RotationSpec& spec, PhysicalParams params, Millis now) {
    // Only this engine's copy of the parameters changes. Without the timer `phase_remaining_ms` is
    // 0, so each action is due; laps are still measured, but against no plan.
    params.cooldown_tracking = params.timer = params.adaptive = false;
    if (const auto* pairs = std::get_if<RotationSpec222>(&spec)) {
        return {Rotation222{*pairs, {.preparation_ms = params.preparation_ms()}}, params, now};
    }
    return {Rotation15{std::get<RotationSpec15>(spec), {.preparation_ms = params.preparation_ms()}}, params,
            now};
}

void RotationEngine::restart(Millis now) {
    // The rotation, its plan and the parameters stay, including a changed alert threshold.
    run_ = RunState(params_, now);
    laps_ = {};
    armed_ = false;
}

// Names the action without changing the phase, so until the owner reports it as played, another
// request can yield the same action again.
TimingEvent RotationEngine::fire() {
    using enum TimingEvent::Kind;
    armed_ = false;
    if (run_.phase == EnginePhase::TeamSwitch) return event(TeamSwitch);
    if (kind() == RotationKind::Rotation222) return event(Combo222);
    return event(run_.phase == EnginePhase::Part2 ? Part2 : Part1);
}

TimingEvent RotationEngine::request_next_action(Millis now, bool defer) {
    // With `defer` even a due action is armed, and `take_due_action` can then release it.
    if (!defer && phase_remaining_ms(now) <= 0) return fire();
    armed_ = !armed_;
    return event(armed_ ? TimingEvent::Kind::Armed : TimingEvent::Kind::Disarmed);
}

std::optional<TimingEvent> RotationEngine::take_due_action(Millis now, bool busy) {
    if (busy || !armed_ || phase_remaining_ms(now) > 0) return std::nullopt;
    return fire();
}

void RotationEngine::enter(EnginePhase phase, Millis now) {
    armed_ = false;
    run_.phase = phase;
    run_.phase_start_ms = now;
}

std::optional<LapSummary> RotationEngine::close_lap_at_first_team(Millis now) {
    // Laps run from one first action of team 0 to the next. `run_.team` must still be the team
    // that acted, so this comes before `begin_team`.
    if (run_.team != 0) return std::nullopt;
    return laps_.close_lap(kind(), params_.cooldown_tracking ? plan_lap_ms() : 0, run_.adaptive, params_,
                           now);
}

std::optional<LapSummary> RotationEngine::complete_combo_222(Millis now) {
    // The wait belongs to the lap that may be about to close, so it is settled first.
    laps_.settle_secondary_wait(now);
    enter(EnginePhase::TeamSwitch, now);
    return close_lap_at_first_team(now);
}

std::optional<LapSummary> RotationEngine::complete_part1(Millis now) {
    enter(EnginePhase::Part2, now);
    return close_lap_at_first_team(now);
}

void RotationEngine::complete_part2(Millis now) {
    enter(EnginePhase::TeamSwitch, now);
}

void RotationEngine::begin_team(std::size_t old_team, std::size_t new_team, Millis now) {
    laps_.add_switch_out(run_.closer_called_at_ms.at(old_team), now);
    run_.team = new_team;
    enter(EnginePhase::Combo, now);
}

void RotationEngine::begin_team_222(std::size_t old_pair, std::size_t new_pair, Millis now) {
    begin_team(old_pair, new_pair, now);
    if (!params_.cooldown_tracking) return;
    run_.cooldowns.switch_pairs(old_pair, new_pair, now);
    // Predicted last, since `pair_waits` is given the run state, which must already hold the new
    // team and its called tank.
    laps_.predict_secondary_wait(pair_waits(run_, params_, now), now);
}

void RotationEngine::begin_team_15(std::size_t old_trio, std::size_t new_trio, Millis now) {
    begin_team(old_trio, new_trio, now);
    call_out_15(new_trio, Position::Opener, now);
}

const RotationSpec15* RotationEngine::tracked_15() const {
    const auto* rotation = std::get_if<Rotation15>(&rotation_);
    return rotation && params_.cooldown_tracking ? &rotation->spec : nullptr;
}

void RotationEngine::call_out_15(std::size_t trio, Position position, Millis now) {
    // The given Pokémon is taken as the only one out: every slot it does not hold goes into the
    // Ball, those of the other trio included.
    if (const auto* spec = tracked_15()) run_.cooldowns.set_presence(out_slots(*spec, trio, position), now);
}

void RotationEngine::note_secondary_called(std::size_t pair, Millis now) {
    if (!params_.cooldown_tracking) return;
    run_.closer_called_at_ms.at(pair) = now;
    run_.cooldowns.swap_to_secondary(pair, now);
}

void RotationEngine::note_called_15(std::size_t trio, Position position, Millis now) {
    if (!tracked_15()) return;
    if (position == Position::Middle) run_.middle_called_at_ms.at(trio) = now;
    if (position == Position::Finisher) run_.closer_called_at_ms.at(trio) = now;
    call_out_15(trio, position, now);
}

void RotationEngine::note_guest_called(std::size_t trio, Millis now) {
    const auto* spec = tracked_15();
    const GuestSpec15* guest = spec ? spec->guest(trio) : nullptr;
    // The lender stands in its owner's trio, so that trio's slots are marked, and `out_slots` adds
    // the borrower's guest slot. The current team does not change.
    if (guest) call_out_15(guest->owner_trio, guest->position, now);
}

void RotationEngine::record_cast_222(std::size_t pair, Role222 role, Millis now) {
    const auto* rotation = std::get_if<Rotation222>(&rotation_);
    if (!rotation || !params_.cooldown_tracking) return;
    const PairSpec222& spec = rotation->spec.pairs.at(pair);
    const Millis cooldown_ms = role == Role222::Tank ? spec.tank_cd_ms : spec.secondary_cd_ms;
    run_.cooldowns.start(cooldown_slot_222(pair, role), cooldown_ms, now);
}

void RotationEngine::record_cast_15(std::size_t trio, Role15 role, Millis now) {
    const auto* spec = tracked_15();
    const Millis cooldown_ms = spec ? cooldown_of(*spec, trio, role, params_) : 0;
    // Without a playable skill there is nothing to follow, and starting one with 0 would still
    // mark the slot as cast.
    if (cooldown_ms != 0) run_.cooldowns.start(cooldown_slot_15(trio, role), cooldown_ms, now);
}

std::optional<double> RotationEngine::auto_combo_ms(std::size_t trio) const {
    const auto* rotation = std::get_if<Rotation15>(&rotation_);
    if (!rotation || !rotation->spec.trios.at(trio).part2_auto_combo) return std::nullopt;
    // Four skills with a gap of 900 ms take 3600.
    return fractional(
        saturating_mul(Millis{rotation->spec.trios[trio].part2_skills.size()}, params_.skill_gap_ms));
}

bool RotationEngine::guest_ready(std::size_t trio, Millis now) const {
    const auto reached_in_ms = auto_combo_ms(trio);
    if (!reached_in_ms) return false;
    // `std::get` cannot throw here, as `auto_combo_ms` gives a value only for a 1,5 rotation.
    const GuestSpec15* lent = std::get<Rotation15>(rotation_).spec.lent_skill(trio, Position::Middle);
    // The cooldown must be safely over by the end of the combo: if that takes 3600 ms, a skill
    // safe in 3000 is ready and one safe in 4000 is not.
    return lent && lent->in_auto_combo &&
           *reached_in_ms >=
               run_.cooldowns.safe_in_ms(cooldown_slot_15(other_trio(trio), Role15::Guest), now);
}

bool RotationEngine::part1_ready(std::size_t trio, Millis now) const {
    const auto reached_in_ms = auto_combo_ms(trio);
    if (!reached_in_ms) return false;
    const Millis cast_ms =
        std::get<Rotation15>(rotation_).spec.part_cast_ms(trio, Part::One, params_).value_or(0);
    // Part 1's cast time extends the reach: 3600 for the combo and 1200 for the casts cover a
    // cooldown that is safe in 4800 ms, but no later.
    return *reached_in_ms + fractional(cast_ms) >=
           run_.cooldowns.safe_in_ms(cooldown_slot_15(trio, Role15::MiddlePart1), now);
}

double RotationEngine::phase_target_ms(Millis now) const {
    if (!params_.cooldown_tracking || run_.phase == EnginePhase::FirstCombo) return 0;
    // The `tempo::` is needed, as this member hides the free function of the same name.
    return std::visit(
        [&](const auto& rotation) { return tempo::phase_target_ms(rotation, run_, params_, now); },
        rotation_);
}

double RotationEngine::phase_remaining_ms(Millis now) const {
    if (!params_.timer || run_.phase == EnginePhase::FirstCombo) return 0;
    // A target of 12000 after 12500 ms gives -500. With the timer on but no tracking the target is
    // 0, so the action is due at once.
    return phase_target_ms(now) - fractional(phase_elapsed_ms(now));
}

Blocker RotationEngine::blocker(Millis now) const {
    return std::visit([&](const auto& rotation) { return tempo::blocker(rotation, run_, params_, now); },
                      rotation_);
}

IndicatorColor RotationEngine::indicator_color(Millis now) const {
    const double remaining_ms = phase_remaining_ms(now);
    // Checked before the armed state, so a due action shows as ready even when armed.
    if (remaining_ms <= 0) return IndicatorColor::Ready;
    if (armed_) return IndicatorColor::Armed;
    const bool soon = remaining_ms <= fractional(params_.blue_alert_threshold_ms);
    // With a threshold of 2000, 1500 left shows the alert and 2500 does not. A team switch never
    // shows it.
    return soon && run_.phase != EnginePhase::TeamSwitch ? IndicatorColor::BlueAlert
                                                         : IndicatorColor::Waiting;
}

RotationKind RotationEngine::kind() const {
    return std::holds_alternative<Rotation15>(rotation_) ? RotationKind::Rotation15
                                                         : RotationKind::Rotation222;
}

double RotationEngine::plan_lap_ms() const {
    // `fallback` sets only the preparation time, so the lap length is then the plan's default.
    return std::visit([](const auto& rotation) { return rotation.plan.lap_ms; }, rotation_);
}

const LapPlan222* RotationEngine::plan_222() const {
    const auto* rotation = std::get_if<Rotation222>(&rotation_);
    // Points into this engine, so it must not outlive it; `restart` leaves the plan in place.
    return rotation ? &rotation->plan : nullptr;
}

const LapPlan15* RotationEngine::plan_15() const {
    const auto* rotation = std::get_if<Rotation15>(&rotation_);
    return rotation ? &rotation->plan : nullptr;
}

bool RotationEngine::fast_switch_active() const {
    const auto* rotation = std::get_if<Rotation222>(&rotation_);
    // Always false for a 1,5 rotation.
    return rotation && rotation->spec.fast_switch;
}

}  // namespace trevale::tempo
