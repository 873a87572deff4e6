/*
 * Supplies the default steps of the simple combo and turns a list of combo actions into key
 * presses with their delays.
 */
#include "core/config/game_actions.hpp"

#include <algorithm>

namespace trevale {

std::vector<ComboAction> default_immediate_steps() {
    return {{"Pokestop"}, {"Medicine"}, {"Combo"}};
}

std::vector<ComboAction> default_post_combo_steps() {
    return {{"Revive"}, {"FullDef"}};
}

bool combo_steps_have_key(std::span<const ComboAction> steps) {
    return std::ranges::any_of(steps, [](const ComboAction& step) { return step.key.has_value(); });
}

std::vector<ComboStep> collect_keyed_combo_actions(std::span<const ComboAction> actions,
                                                   std::uint64_t step_delay_ms) {
    std::vector<ComboStep> steps;
    for (const ComboAction& action : actions) {
        // The test looks at the steps collected so far, not at the position in the input: if the
        // first action has no key and the delay is 200, the second gets 0 and the third 200.
        if (action.key) steps.push_back({action.name, steps.empty() ? 0 : step_delay_ms, *action.key});
    }
    return steps;
}

bool has_ball(const BallKeys& balls) {
    return balls != BallKeys{};
}

}  // namespace trevale
