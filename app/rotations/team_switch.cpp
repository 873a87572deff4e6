/*
 * Plays the change from one team to the next on the sequencer's behalf. The new team's call key
 * comes first, and only once it lands is the switch logged and the engine moved on. The follow-up
 * keys and the settling wait come last, so false from one of them leaves the engine already on the
 * new team.
 */
#include "app/rotations/sequences.hpp"
#include "app/rotations/team_keys.hpp"
#include "app/sequencer/waiting.hpp"
#include "base/log.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib::rotations::team_switch"};

void record_switch(tempo::RotationEngine& engine, std::size_t from, std::size_t to, std::uint64_t at_ms) {
    const bool trios = engine.kind() == tempo::RotationKind::Rotation15;
    const std::size_t slot =
        trios ? cooldown_slot_15(to, tempo::Role15::Opener) : cooldown_slot_222(to, tempo::Role222::Tank);
    // Read before begin_team_15 or begin_team_222, so the logged cooldown is the one the engine
    // held before this switch.
    logger.info("troca de time executada",
                {{"event", "TEAM_SWITCH"},
                 {"from", from + 1},
                 {"to", to + 1},
                 {"next_cd_model_ms", tempo::rounded(engine.cooldown_remaining_ms(slot, at_ms))}});
    if (trios) {
        engine.begin_team_15(from, to, at_ms);
    } else {
        engine.begin_team_222(from, to, at_ms);
    }
}

}  // namespace

bool play_team_switch(const RotationAction& action, std::size_t from, std::size_t to,
                      std::optional<std::uint64_t>& last_switch_ms) {
    const Config& config = action.config;
    const RotationsConfig& rotations = config.rotations;
    const FineTuningConfig& tuning = config.fine_tuning;
    const MacroMode mode = config.general.active_mode;
    const std::uint64_t now = action.context.shared.now_ms();
    // A repeat within the debounce reports success without pressing: at 500 ms, a request 300 ms
    // after the last call ends here.
    if (last_switch_ms && saturating_sub(now, *last_switch_ms) < tuning.team_switch_debounce_ms) return true;

    const auto called = action.tap(first_call_key(rotations, action.engine.kind(), to));
    if (!called) return false;
    // The moment of the tap, not `now`, starts both the debounce and the new team's turn.
    last_switch_ms = called;
    record_switch(action.engine, from, to, *called);

    if (const auto fulldef = rotations.switch_call_fulldef_key(mode, config.utility_keys)) {
        if (!wait_guarded(action.context, tuning.step_ms(), action.guard)) return false;
        if (!action.tap(*fulldef)) return false;
    }
    return action.wait(tuning.sleep_after_switch_ms) &&
           tap_two_keys(action.context, config, rotations.switch_in_support_keys(mode, config.utility_keys),
                        action.guard);
}

}  // namespace trevale
