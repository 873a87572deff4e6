#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <vector>

#include "tempo/error.hpp"
#include "tempo/params.hpp"

// Shares a lap among its Pokémon. Only one is out at a time, and each must regain its cooldown from its time
// out plus the whole blocks that it spends in the Ball during the rest of the lap.
namespace trevale::tempo {

// What one Pokémon needs from every lap.
struct Window {
    double work_ms = 0;  // cooldown to regain
    double min_out_ms = 0;
};

// One way for a window to fit in a lap.
struct BlockOption {
    double min_out_ms = 0;
    double max_out_ms = 0;
    std::uint32_t blocks = 0;  // whole blocks in the Ball
};

struct LapShares {
    std::vector<double> out_ms;  // one for each window
    double lap_ms = 0;
};

// The least time out of the Ball with which the window regains its cooldown within the lap.
std::optional<double> required_out_of_ball_ms(const Window& window, double lap_ms,
                                              const PhysicalParams& params);

// One option for each window, such that together they can be out for exactly `available_ms` of the lap.
// Earlier windows get the most blocks. The parameters must pass `check_params`.
std::optional<std::vector<BlockOption>> find_block_choice(double lap_ms, double available_ms,
                                                          std::span<const Window> windows,
                                                          const PhysicalParams& params);

// Out times that raise the chosen options as evenly as their bounds allow, up to `available_ms` in all.
std::vector<double> spread_outs(std::span<const BlockOption> choice, double available_ms);

// The shortest lap, in whole milliseconds, that the windows fill by themselves.
std::expected<LapShares, TempoError> distribute_cooldown_windows(std::span<const Window> windows,
                                                                 const PhysicalParams& params);

// The out times in the shortest lap of which `overhead_ms` is spent on something other than these windows.
std::optional<std::vector<double>> solve_lap_outs(std::span<const Window> windows, double overhead_ms,
                                                  const PhysicalParams& params);

// Narrows the range until it is no wider than `precision_ms` and returns its upper end, which still `fits`.
template <class Fits>
double shortest_fitting_lap(double too_short, double long_enough, double precision_ms, Fits fits) {
    while (long_enough - too_short > precision_ms) {
        const double middle = (too_short + long_enough) / 2;
        (fits(middle) ? long_enough : too_short) = middle;
    }
    return long_enough;
}

}  // namespace trevale::tempo
