#pragma once

#include <optional>
#include <span>
#include <vector>

#include "tempo/params.hpp"
#include "tempo/planner/blocks.hpp"

namespace trevale::tempo {

// Shortens the out times that `solve_lap_outs` gives, so that the next team comes out sooner, at the price of
// cooldowns that end up to `bound_ms` after the shortened lap.
std::optional<std::vector<double>> plan_fast_switch(std::span<const Window> windows, double overhead_ms,
                                                    double bound_ms, const PhysicalParams& params);

}  // namespace trevale::tempo
