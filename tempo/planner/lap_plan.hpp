#pragma once

#include <array>
#include <expected>

#include "tempo/error.hpp"
#include "tempo/params.hpp"
#include "tempo/planner/blocks.hpp"
#include "tempo/rotation_spec.hpp"

// The plan of one lap: the shortest in which every cooldown of the team is regained.
namespace trevale::tempo {

struct LapPlan222 {
    double lap_ms = 0;
    std::array<double, pair_count> windows_ms{};  // a pair's whole turn
    std::array<double, pair_count> lures_ms{};    // from the tank's call to the request for its combo
    std::array<double, pair_count> tank_out_ms{};
    std::array<double, pair_count> secondary_out_ms{};
    Millis preparation_ms = 0;
    bool discrete = false;
};

struct LapPlan15 {
    std::array<double, trio_count * 3> out_ms{};  // opener, middle and finisher of each trio
    std::array<double, trio_count> lures_ms{};    // from the opener's call to the request for part 1
    double lap_ms = 0;
    Millis preparation_ms = 0;

    double out_of(std::size_t trio, Position position) const {
        return out_ms.at(trio * 3 + static_cast<std::size_t>(position));
    }
};

// The windows of the Pokémon that end a team's turn, whose times the engine plans anew while it runs.
Window secondary_window(const PairSpec222& pair, const PhysicalParams& params);
Window finisher_window(const TrioSpec15& trio, const PhysicalParams& params);

std::expected<LapPlan222, TempoError> plan_rotation_222(const RotationSpec222& spec,
                                                        const PhysicalParams& params);
std::expected<LapPlan15, TempoError> plan_rotation_15(const RotationSpec15& spec,
                                                      const PhysicalParams& params);

}  // namespace trevale::tempo
