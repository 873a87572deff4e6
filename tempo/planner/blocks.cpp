/*
 * Shares a lap out among cooldown windows, giving each a time out of the Ball that is long enough
 * for its cooldown to finish. In whole-block mode, BlockOptions gives the range of outs for a
 * number of blocks, and BlockSearch picks one option per window so that the ranges together can
 * fill the available time. The solvers first find a lap that fits, then narrow it down, and
 * spread_outs turns the chosen ranges into exact times. In continuous mode a formula replaces the
 * blocks. Only distribute_cooldown_windows explains a failure; the other entry points return an
 * empty optional.
 */
#include "tempo/planner/blocks.hpp"

#include <cmath>
#include <limits>
#include <utility>

namespace trevale::tempo {
namespace {

// The search for a lap starts no lower than the first and gives up beyond the second.
constexpr double first_lap_tried_ms = 1000;
constexpr double longest_lap_tried_ms = 1'000'000;

// Minimum times alone can ask for more than that. Above this length doubles no longer add milliseconds
// exactly, and the search would wander through billions of options that fail by rounding alone.
constexpr double longest_exact_lap_ms = 1e15;

// Also the excess that close_lap forgives before it rounds up.
constexpr double lap_precision_ms = 0.001;

// The options of one window in one lap, made on demand because a long lap has very many.
class BlockOptions {
public:
    BlockOptions(const Window& window, double lap_ms, const PhysicalParams& params)
        : window_(window), lap_ms_(lap_ms), params_(params) {}

    BlockOption with(std::uint32_t blocks) const {
        const double least = least_out_ms(blocks);
        // A fit accepted by the tolerance may leave slightly less time than the least out, so the
        // maximum is raised to keep the range from turning inside out.
        return {least, std::fmax(time_left_ms(blocks), least), blocks};
    }

    // The option with the most blocks, and so the shortest time out. A block regains less than the same time
    // out of the Ball would, so every smaller number of blocks fits too.
    std::optional<BlockOption> tightest() const {
        // An upper limit from the minimum out alone, before the cooldown is looked at. For a lap
        // of 80000, a minimum of 10000, a tail of 750 and blocks of 2000, 69250 / 2000 gives 34
        // blocks.
        const double room = std::floor((lap_ms_ - window_.min_out_ms - params_.ball_tail_ms()) / block_ms());
        // Written as a negation so that NaN is rejected too. Zero blocks must fit, since the
        // search below relies on low being a number that fits.
        if (!(room >= 0) || !fits(0)) return std::nullopt;
        std::uint32_t low = 0;
        auto high = static_cast<std::uint32_t>(std::fmin(room, std::numeric_limits<std::uint32_t>::max()));
        while (low < high) {
            // Rounded towards high, so that the range shrinks on each turn. With low 3 and high 4
            // the middle is 4; a middle of 3 that fits would leave the range as it is and loop
            // forever.
            const std::uint32_t middle = high - (high - low) / 2;
            if (fits(middle)) {
                low = middle;
            } else {
                high = middle - 1;
            }
        }
        return with(low);
    }

private:
    double block_ms() const { return fractional(params_.in_ball_block_ms); }

    // The work and the reserve, less what the blocks regain, but never below the window's minimum.
    // With 60000 of work, a reserve of 300 and 18 blocks of 1000 gain, it is 42300.
    double least_out_ms(std::uint32_t blocks) const {
        const double work = window_.work_ms + fractional(params_.planner_out_reserve_ms);
        return std::fmax(window_.min_out_ms,
                         (work - params_.block_gain_ms() * blocks) / params_.rate_out_of_ball);
    }

    // What the lap leaves for being out, after the blocks and the tail. A lap of 80000 with 18
    // blocks of 2000 and a tail of 750 leaves 43250, which covers the 42300 above; a 19th block
    // would leave 41250 for 41300 and fail.
    double time_left_ms(std::uint32_t blocks) const {
        return lap_ms_ - blocks * block_ms() - params_.ball_tail_ms();
    }

    bool fits(std::uint32_t blocks) const {
        return time_left_ms(blocks) + tolerance_ms >= least_out_ms(blocks);
    }

    Window window_;
    double lap_ms_;
    // Held by reference, so the parameters must outlive the options.
    const PhysicalParams& params_;
};

// A depth-first search over the windows, pruned by what the remaining ones can still add.
class BlockSearch {
public:
    BlockSearch(double lap_ms, double available_ms, std::span<const Window> windows,
                const PhysicalParams& params)
        : lap_ms_(lap_ms), available_ms_(available_ms), windows_(windows), params_(params) {}

    // Callable only on an expiring search, because the result is moved out of it.
    std::optional<std::vector<BlockOption>> run() && {
        // The extra last entry stays at zero, so the sums below and the checks in choose_from need
        // no special case after the final window.
        rest_.resize(windows_.size() + 1);
        for (std::size_t i = windows_.size(); i-- > 0;) {
            const auto tightest = options(i).tightest();
            if (!tightest) return std::nullopt;
            // Most blocks give the shortest out and no blocks the longest, so these sums bound
            // whatever the remaining windows may choose.
            rest_[i] = {.most_blocks = tightest->blocks,
                        .min_out_ms = rest_[i + 1].min_out_ms + tightest->min_out_ms,
                        .max_out_ms = rest_[i + 1].max_out_ms + options(i).with(0).max_out_ms};
        }
        choice_.resize(windows_.size());
        if (!choose_from(0, 0, 0)) return std::nullopt;
        return std::move(choice_);
    }

private:
    struct Rest {
        std::uint32_t most_blocks = 0;  // of this window
        double min_out_ms = 0;          // of this window and all later ones
        double max_out_ms = 0;
    };

    BlockOptions options(std::size_t index) const { return {windows_[index], lap_ms_, params_}; }

    bool overflows(double out_ms) const { return out_ms > available_ms_ + tolerance_ms; }

    bool choose_from(std::size_t index, double chosen_min_ms, double chosen_max_ms) {
        // The first check drops a branch that needs too much time, the second one that cannot use
        // up the time available. Past the last window the rest is zero, so passing both means that
        // the chosen ranges really contain the available time.
        if (overflows(rest_[index].min_out_ms + chosen_min_ms)) return false;
        if (available_ms_ - tolerance_ms > rest_[index].max_out_ms + chosen_max_ms) return false;
        if (index == windows_.size()) return true;
        // Counts down to zero with an unsigned number, so the exit at the bottom has to come
        // before the decrement.
        for (std::uint32_t blocks = rest_[index].most_blocks;; --blocks) {
            const BlockOption option = options(index).with(blocks);
            // Fewer blocks only lengthen the least out, so after one overflow the smaller numbers
            // would overflow as well.
            if (overflows(rest_[index + 1].min_out_ms + chosen_min_ms + option.min_out_ms)) return false;
            // Overwritten on each attempt, so after a success it holds the options along the
            // winning path.
            choice_[index] = option;
            if (choose_from(index + 1, chosen_min_ms + option.min_out_ms,
                            chosen_max_ms + option.max_out_ms)) {
                return true;
            }
            if (blocks == 0) return false;
        }
    }

    double lap_ms_;
    double available_ms_;
    std::span<const Window> windows_;
    const PhysicalParams& params_;
    std::vector<Rest> rest_;
    std::vector<BlockOption> choice_;
};

// No lap can be shorter than this, whatever the cooldowns are.
double least_lap_ms(std::span<const Window> windows, double overhead_ms) {
    double total = 0;
    for (const Window& window : windows) total += window.min_out_ms;
    return total + overhead_ms;
}

template <class Fits>
std::optional<double> double_until_it_fits(double lap_ms, Fits fits) {
    // The start must be positive, or doubling would never move it. From 80000 the lengths tried
    // are 80000, 160000, 320000 and 640000. A start above the limit is still tried once.
    while (!fits(lap_ms)) {
        lap_ms *= 2;
        if (lap_ms > longest_lap_tried_ms) return std::nullopt;
    }
    return lap_ms;
}

// Rounds a fitting lap to whole milliseconds and shares it out.
std::optional<LapShares> close_lap(double lap_ms, double overhead_ms, std::span<const Window> windows,
                                   const PhysicalParams& params) {
    // A lap of 80000.0005 rounds to 80000, not 80001. That can be just too short, which is why the
    // next whole millisecond is tried as well.
    const double whole = std::ceil(lap_ms - lap_precision_ms);
    for (const double lap : {whole, whole + 1}) {
        if (const auto choice = find_block_choice(lap, lap - overhead_ms, windows, params)) {
            return LapShares{spread_outs(*choice, lap - overhead_ms), lap};
        }
    }
    return std::nullopt;
}

std::optional<std::vector<double>> solve_in_blocks(std::span<const Window> windows, double overhead_ms,
                                                   const PhysicalParams& params) {
    // Must come before any fitting, which divides by the block length and the rate out of the
    // Ball.
    if (!check_params(params)) return std::nullopt;
    const auto fits = [&](double lap) {
        return find_block_choice(lap, lap - overhead_ms, windows, params).has_value();
    };
    const double least = least_lap_ms(windows, overhead_ms);
    std::optional<double> long_enough = std::fmax(least, first_lap_tried_ms);
    // This runs on every tick, so the second guess jumps straight to the length of a usual lap.
    if (!fits(*long_enough)) long_enough = double_until_it_fits(std::fmax(least + 16'000, 80'000), fits);
    if (!long_enough) return std::nullopt;

    auto shares =
        close_lap(shortest_fitting_lap(least, *long_enough, 1.0, fits), overhead_ms, windows, params);
    if (!shares) return std::nullopt;
    // The lap itself is dropped; a caller can rebuild it as the overhead plus the sum of the outs.
    return std::move(shares->out_ms);
}

double continuous_out_ms(const Window& window, double lap_ms, const PhysicalParams& params) {
    // Solves out * rate_out + (lap - out) * rate_in = work for the time out. With rates 1 and 0.5,
    // a lap of 80000 and 50000 of work, (50000 - 40000) / 0.5 gives 20000. A long lap can make
    // this negative, and then the minimum applies.
    return std::fmax(window.min_out_ms, (window.work_ms - lap_ms * params.rate_in_ball) /
                                            (params.rate_out_of_ball - params.rate_in_ball));
}

std::optional<std::vector<double>> solve_continuously(std::span<const Window> windows, double overhead_ms,
                                                      const PhysicalParams& params) {
    // Equal rates would make the formula divide by zero.
    if (params.rate_in_ball >= params.rate_out_of_ball) return std::nullopt;
    const auto outs_in = [&](double lap) {
        std::vector<double> outs;
        for (const Window& window : windows) outs.push_back(continuous_out_ms(window, lap, params));
        return outs;
    };
    // A longer lap shortens the outs needed and leaves more room for them, so once a length fits,
    // longer ones do too.
    const auto fits = [&](double lap) { return lap - overhead_ms + tolerance_ms >= sum_of(outs_in(lap)); };
    const double least = least_lap_ms(windows, overhead_ms);
    const auto long_enough = double_until_it_fits(std::fmax(least, first_lap_tried_ms), fits);
    if (!long_enough) return std::nullopt;
    return outs_in(shortest_fitting_lap(least, *long_enough, 0.01, fits));
}

}  // namespace

std::optional<double> required_out_of_ball_ms(const Window& window, double lap_ms,
                                              const PhysicalParams& params) {
    if (lap_ms <= 0 || params.rate_in_ball >= params.rate_out_of_ball) return std::nullopt;
    if (!params.discrete()) return continuous_out_ms(window, lap_ms, params);
    if (!check_params(params)) return std::nullopt;
    // The option with the most blocks has the shortest out, and its lower end is the answer.
    const auto option = BlockOptions(window, lap_ms, params).tightest();
    if (!option) return std::nullopt;
    return option->min_out_ms;
}

std::optional<std::vector<BlockOption>> find_block_choice(double lap_ms, double available_ms,
                                                          std::span<const Window> windows,
                                                          const PhysicalParams& params) {
    if (windows.empty() || lap_ms > longest_exact_lap_ms) return std::nullopt;
    return BlockSearch(lap_ms, available_ms, windows, params).run();
}

std::vector<double> spread_outs(std::span<const BlockOption> choice, double available_ms) {
    std::vector<double> outs(choice.size());
    // Raises the outs by the same amount above their minimums, stops each at its maximum and
    // returns the new total. For ranges 10000 to 15000 and 20000 to 40000 with 45000 available, a
    // raise of 10000 gives 15000 and 30000.
    const auto raise_by = [&](double raise) {
        for (std::size_t i = 0; i < choice.size(); ++i) {
            outs[i] = std::fmin(choice[i].max_out_ms, choice[i].min_out_ms + raise);
        }
        return sum_of(outs);
    };
    constexpr int halvings = 40;
    double low = 0;
    double high = at_least_zero(available_ms);
    for (int i = 0; i < halvings; ++i) {
        const double middle = (low + high) / 2;
        (raise_by(middle) <= available_ms ? low : high) = middle;
    }
    // The last middle tried may have been too high, so the outs are set again from the raise known
    // to fit.
    raise_by(low);
    for (std::size_t i = 0; i < choice.size(); ++i) {
        // Hands the small remainder of the halving to the earliest windows that still have room,
        // without passing a maximum.
        const double left = at_least_zero(available_ms - sum_of(outs));
        outs[i] += std::fmin(left, at_least_zero(choice[i].max_out_ms - outs[i]));
    }
    return outs;
}

std::expected<LapShares, TempoError> distribute_cooldown_windows(std::span<const Window> windows,
                                                                 const PhysicalParams& params) {
    if (const auto checked = check_params(params); !checked) return std::unexpected(checked.error());
    const auto infeasible = [](const char* text) {
        return std::unexpected(TempoError{TempoError::Kind::Infeasible, text});
    };
    // There is no overhead here, so the outs have to fill the whole lap between them: while one
    // window's Pokémon is in the Ball, another is out.
    const auto fits = [&](double lap) { return find_block_choice(lap, lap, windows, params).has_value(); };
    const double least = least_lap_ms(windows, 0);
    const auto long_enough = double_until_it_fits(std::fmax(least, first_lap_tried_ms), fits);
    if (!long_enough) return infeasible("não foi possível distribuir as janelas de cooldown");

    auto shares =
        close_lap(shortest_fitting_lap(least, *long_enough, lap_precision_ms, fits), 0, windows, params);
    if (!shares) return infeasible("falha ao fechar volta discreta arredondada");
    return std::move(*shares);
}

std::optional<std::vector<double>> solve_lap_outs(std::span<const Window> windows, double overhead_ms,
                                                  const PhysicalParams& params) {
    // A negative overhead would promise the windows more time than the lap has.
    if (windows.empty() || overhead_ms < 0) return std::nullopt;
    return params.discrete() ? solve_in_blocks(windows, overhead_ms, params)
                             : solve_continuously(windows, overhead_ms, params);
}

}  // namespace trevale::tempo
