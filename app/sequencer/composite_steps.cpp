/*
 * Turns the steps of a composite action into inputs that each carry the delay before them, so that
 * the player of the steps needs to know neither names nor waits.
 */
#include "app/sequencer/composite_steps.hpp"

#include <algorithm>
#include <optional>

#include "base/overloaded.hpp"
#include "base/saturating.hpp"

namespace trevale {

PreparedSteps prepare_steps(const CompositeAction& composite, const Config& config) {
    PreparedSteps prepared;
    // The waits since the last step that sends something. They take the place of the usual gap.
    std::optional<std::uint64_t> waited_ms;

    // The first input waits only for waits written before it. Later ones wait at least
    // key_hold_ms: with a hold of 30 and a gap of 50, waits of 10 and 5 between two keys give
    // max(30, 15) = 30 ms, and no wait gives 50 ms.
    const auto add = [&](auto input) {
        const FineTuningConfig& tuning = config.fine_tuning;
        const std::uint64_t delay_ms =
            prepared.steps.empty() ? waited_ms.value_or(0)
                                   : std::max(tuning.key_hold_ms, waited_ms.value_or(tuning.step_gap_ms));
        prepared.steps.push_back({from_ms(delay_ms), input});
        waited_ms.reset();
    };
    // Waits in a row add up. Only add clears the sum, so a wait before a step without a key
    // carries over to the next input, and a wait at the end has no effect.
    const Overloaded prepare{
        [&](const composite_step::Wait& wait) { waited_ms = saturating_add(waited_ms.value_or(0), wait.ms); },
        [&](const composite_step::Key& key) { add(key.key); },
        [&](const composite_step::Catalog& catalog) {
            if (const auto key = config.key_for_action(catalog.name)) {
                add(*key);
            } else {
                ++prepared.skipped;
            }
        },
        [&](const composite_step::CallPokemon& call) {
            // A slot without a call key is passed over and, unlike a catalog action, not counted
            // in skipped.
            if (const auto key = config.rotations.slot_call_key(call.slot)) add(*key);
        },
        [&](const composite_step::Mouse& mouse) {
            add(mouse);
            prepared.uses_mouse = true;
        },
    };
    for (const CompositeStep& step : composite.steps) std::visit(prepare, step);
    return prepared;
}

}  // namespace trevale
