/*
 * Each slot stores a cooldown as it stood at `since_ms`, and nothing ticks in between. Queries
 * work out the state at `now` through `advanced` and leave the slot alone. Calls and recalls bring
 * the slot up to date before they change its rate, while a cast replaces it. A latency is kept as
 * a `since_ms` in the future, and no progress counts until then.
 */
#include "tempo/cooldown.hpp"

#include <cmath>
#include <limits>

namespace trevale::tempo {
namespace {

bool same_rate(double a, double b) {
    return std::abs(a - b) < std::numeric_limits<double>::epsilon();
}

// A begun block counts in full: if a block of 1000 ms regains 300, work of 700 takes three blocks,
// so 3000 ms.
double whole_blocks_ms(double work, const PhysicalParams& params) {
    return std::ceil(work / params.block_gain_ms()) * fractional(params.in_ball_block_ms);
}

}  // namespace

CooldownModel::CooldownModel(const PhysicalParams& params, Millis now) : params_(params) {
    slots_.fill({.rate = params.rate_in_ball, .since_ms = now});
}

bool CooldownModel::in_ball_blocks(const CooldownSlot& state) const {
    return params_.discrete_ball_blocks && params_.in_ball_block_ms > 0 &&
           same_rate(state.rate, params_.rate_in_ball);
}

// Counted from `since_ms`, with the Pokémon staying where it is.
double CooldownModel::time_to_regain(const CooldownSlot& state, double work) const {
    // The credit is time already spent in the first of these blocks.
    if (in_ball_blocks(state)) return whole_blocks_ms(work, params_) - state.block_credit_ms;
    // A stopped cooldown is reckoned at a rate of 1, which avoids a division by zero.
    return work / (state.rate > 0 ? state.rate : 1.0);
}

CooldownModel::CooldownSlot CooldownModel::advanced(std::size_t slot, Millis now) const {
    const CooldownSlot& before = slots_.at(slot);
    if (now <= before.since_ms) return before;

    CooldownSlot after = before;
    const double elapsed = fractional(now - before.since_ms);
    double progress = elapsed * before.rate;
    if (in_ball_blocks(before)) {
        const double block = fractional(params_.in_ball_block_ms);
        const double in_ball = elapsed + before.block_credit_ms;
        // Only finished blocks regain anything. With blocks of 1000 ms, a credit of 400 and 1700
        // elapsed, the 2100 give two blocks and leave a credit of 100.
        progress = params_.block_gain_ms() * std::floor(in_ball / block);
        after.block_credit_ms = std::fmod(in_ball, block);
    }
    after.work = at_least_zero(before.work - progress);
    // The finish is noted only on the step that brings the work to zero. It is computed from the
    // old state, as it may lie well before `now`.
    if (after.work <= 0 && before.work > 0 && before.rate > 0) {
        after.finished_at_ms = fractional(before.since_ms) + time_to_regain(before, before.work);
    }
    after.since_ms = now;
    return after;
}

void CooldownModel::set_rate(std::size_t slot, double rate, Millis now, Millis latency_ms) {
    // The time so far must be settled at the old rate before the new one applies.
    CooldownSlot state = advanced(slot, now);
    const bool moves = !same_rate(state.rate, rate);
    if (moves) state.block_credit_ms = 0;
    state.rate = rate;
    // Calling a Pokémon that is already out costs its latency again; staying in the Ball costs nothing.
    if (latency_ms > 0 && (moves || same_rate(rate, params_.rate_out_of_ball))) {
        state.since_ms = saturating_add(now, latency_ms);
    }
    slots_.at(slot) = state;
}

void CooldownModel::start(std::size_t slot, Millis cooldown_ms, Millis now) {
    // Any block credit is dropped, but the last finish is carried over, so that a cooldown of 0
    // still has a time to count the margin from.
    slots_.at(slot) = {
        .work = fractional(cooldown_ms),
        .rate = params_.rate_out_of_ball,
        .since_ms = saturating_add(now, params_.cast_latency_ms),
        .finished_at_ms = advanced(slot, now).finished_at_ms,
        .pending = true,
    };
}

void CooldownModel::call_out(std::size_t slot, Millis now) {
    set_rate(slot, params_.rate_out_of_ball, now, params_.exit_latency_ms);
}

void CooldownModel::put_in_ball(std::size_t slot, Millis now) {
    set_rate(slot, params_.rate_in_ball, now, params_.ball_entry_latency_ms);
}

void CooldownModel::set_presence(SlotSet out, Millis now) {
    for (std::size_t slot = 0; slot < cooldown_slot_count; ++slot) {
        if (out[slot]) {
            call_out(slot, now);
        } else {
            put_in_ball(slot, now);
        }
    }
}

void CooldownModel::switch_pairs(std::size_t old_pair, std::size_t new_pair, Millis now) {
    put_in_ball(cooldown_slot_222(old_pair, Role222::Tank), now);
    put_in_ball(cooldown_slot_222(old_pair, Role222::Secondary), now);
    // The new secondary stays in its Ball until `swap_to_secondary`.
    call_out(cooldown_slot_222(new_pair, Role222::Tank), now);
}

void CooldownModel::swap_to_secondary(std::size_t pair, Millis now) {
    put_in_ball(cooldown_slot_222(pair, Role222::Tank), now);
    call_out(cooldown_slot_222(pair, Role222::Secondary), now);
}

double CooldownModel::remaining_ms(std::size_t slot, Millis now) const {
    return advanced(slot, now).work;
}

double CooldownModel::safe_in_ms(std::size_t slot, Millis now) const {
    const CooldownSlot state = advanced(slot, now);
    const double margin = fractional(params_.cooldown_margin_ms);
    // With the work done, only the rest of the margin counts: finished 200 ms ago with a margin of
    // 500 leaves 300.
    if (state.work <= 0) return at_least_zero(state.finished_at_ms + margin - fractional(now));
    // `advanced` never returns a `since_ms` before `now`, so the difference is the latency still
    // to run.
    return time_to_regain(state, state.work) + fractional(state.since_ms - now) + margin;
}

CooldownSnapshot CooldownModel::snapshot(std::size_t slot, Millis now) const {
    const CooldownSlot state = advanced(slot, now);
    return {state.work, safe_in_ms(slot, now), state.block_credit_ms};
}

double CooldownModel::wait_ms(std::size_t slot, double lead_ms, double out_ms, Millis now) const {
    const CooldownSlot state = advanced(slot, now);
    if (!state.pending) return 0;

    const bool blocks = in_ball_blocks(state);
    const double margin = fractional(params_.cooldown_margin_ms);
    // Leaving the Ball just as a block ends could lose that block, so the call comes a little later.
    const double reserve = blocks ? fractional(params_.planner_ball_reserve_ms) : 0;
    if (state.work <= 0) {
        const double settled_in = at_least_zero(state.finished_at_ms + reserve + margin - fractional(now));
        // Two limits apply: with blocks, the call must not come before the finish has settled, and
        // in either mode the cast must not come before the margin is over.
        return longest_wait({blocks ? settled_in - lead_ms : 0, safe_in_ms(slot, now) - lead_ms - out_ms});
    }

    const double regained_while_out =
        at_least_zero(out_ms - fractional(params_.exit_latency_ms)) * params_.rate_out_of_ball;
    // What must be regained before the call. With 10000 of work, a margin of 500 and 3000 ms out,
    // 1000 of them exit latency, 8500 are left at a rate of 1.
    const double need = margin + state.work - regained_while_out;
    if (need <= 0) return 0;
    return at_least_zero(time_to_regain(state, need) + reserve + fractional(state.since_ms - now) - lead_ms);
}

std::optional<double> cooldown_finish_ms(double work, double out_ms, const PhysicalParams& params) {
    if (out_ms < 0 || params.rate_out_of_ball <= 0) return std::nullopt;
    const double regained = params.rate_out_of_ball * out_ms;
    if (!params.discrete()) {
        if (params.rate_in_ball <= 0) return std::nullopt;
        // Out for 4000 ms at rate 1 and then at 0.5 in the Ball, work of 10000 leaves 6000, which
        // take 12000 more, so the result is 16000. It is never below `out_ms`.
        return at_least_zero(work - regained) / params.rate_in_ball + out_ms;
    }
    if (!check_params(params)) return std::nullopt;
    const double left = at_least_zero(work + fractional(params.planner_out_reserve_ms) - regained);
    return whole_blocks_ms(left, params) + out_ms + params.ball_tail_ms();
}

}  // namespace trevale::tempo
