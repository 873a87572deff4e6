/*
 * Trades time out of the Ball for a short wait at the end of the lap. It starts from the outs that
 * solve_lap_outs gives, then tries longer and longer lap lengths for the cooldowns to finish in.
 * Each length yields a candidate with outs no longer than the base ones, and the best candidate
 * within the allowed wait is kept.
 */
#include "tempo/fast_switch.hpp"

#include <cmath>
#include <utility>

#include "tempo/cooldown.hpp"

namespace trevale::tempo {
namespace {

constexpr double lap_step_ms = 250;
constexpr double search_beyond_bound_ms = 2000;

// Two times this close count as the same.
constexpr double negligible_ms = 1;

struct Candidate {
    std::vector<double> out_ms;
    double total_out_ms = 0;
    double finish_ms = 0;  // when both the lap and its cooldowns are over
    double wait_ms = 0;    // how long the cooldowns outlast the lap
};

// The out times that would do if the cooldowns had a lap of `lap_ms` to finish in.
std::optional<Candidate> candidate_for(double lap_ms, std::span<const Window> windows,
                                       std::span<const double> base, double overhead_ms,
                                       const PhysicalParams& params) {
    Candidate candidate;
    double cooldowns_end_ms = 0;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const auto required = required_out_of_ball_ms(windows[i], lap_ms, params);
        if (!required) return std::nullopt;
        // Capped at the base, so a candidate can only shorten a stay.
        const double out = std::fmin(*required, base[i]);
        const auto finish = cooldown_finish_ms(windows[i].work_ms, out, params);
        if (!finish) return std::nullopt;
        candidate.out_ms.push_back(out);
        cooldowns_end_ms = std::fmax(cooldowns_end_ms, *finish);
    }
    candidate.total_out_ms = sum_of(candidate.out_ms);
    // The lap is rebuilt from the shortened outs, not taken from lap_ms. With 20000 of overhead,
    // 27000 of outs and cooldowns that end at 50000, the lap lasts 47000 and the wait is 3000.
    const double shortened_lap_ms = overhead_ms + candidate.total_out_ms;
    candidate.finish_ms = std::fmax(shortened_lap_ms, cooldowns_end_ms);
    candidate.wait_ms = at_least_zero(candidate.finish_ms - shortened_lap_ms);
    return candidate;
}

// Less time out wins, then the earlier finish, then the shorter wait.
bool beats(const Candidate& challenger, const Candidate& best) {
    // A later measure counts only when the earlier ones tie within 1 ms: outs of 30000 and 30000.5
    // tie, so the finish decides.
    for (const auto measure : {&Candidate::total_out_ms, &Candidate::finish_ms, &Candidate::wait_ms}) {
        if (best.*measure > challenger.*measure + negligible_ms) return true;
        if (std::abs(challenger.*measure - best.*measure) > negligible_ms) return false;
    }
    return false;
}

bool can_be_shortened(std::span<const double> outs, std::span<const Window> windows) {
    for (std::size_t i = 0; i < outs.size(); ++i) {
        if (outs[i] > windows[i].min_out_ms + negligible_ms) return true;
    }
    return false;
}

}  // namespace

std::optional<std::vector<double>> plan_fast_switch(std::span<const Window> windows, double overhead_ms,
                                                    double bound_ms, const PhysicalParams& params) {
    auto base = solve_lap_outs(windows, overhead_ms, params);
    // When each out is already at its minimum there is nothing to gain, so the search is skipped.
    if (!base || bound_ms <= 0 || !can_be_shortened(*base, windows)) return base;

    const double base_lap_ms = overhead_ms + sum_of(*base);
    // The base plan competes with a wait of 0, so it is the answer when no candidate beats it.
    Candidate best{.out_ms = *base, .total_out_ms = sum_of(*base), .finish_ms = base_lap_ms};
    // The lengths go past the bound because the real wait is known only after the outs are capped.
    // A bound of 4000 gives steps 0 to 24, up to 6000 ms beyond the base lap.
    for (int step = 0; step * lap_step_ms <= bound_ms + search_beyond_bound_ms + tolerance_ms; ++step) {
        auto candidate = candidate_for(base_lap_ms + step * lap_step_ms, windows, *base, overhead_ms, params);
        if (candidate && candidate->wait_ms <= bound_ms + tolerance_ms && beats(*candidate, best)) {
            best = std::move(*candidate);
        }
    }
    return std::move(best.out_ms);
}

}  // namespace trevale::tempo
