/*
 * Writes the engine's decisions to the structured log, one event name for each outcome. An event
 * that is an action first gets the timing of the phase it ends and then the action itself. For one
 * that is not, the log tells whether a request was armed or taken back and how much of the phase
 * was left.
 */
#include "app/rotations/events.hpp"

#include <array>

#include "base/log.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib::rotations::events"};

constexpr std::array phase_names{"first_combo", "combo", "part2", "team_switch"};
// These tables are indexed by the numeric value of the engine's enums, so their order has to
// follow the enums. Here only actions have a name, and the lookup happens only after is_action.
constexpr std::array action_names{"combo_222", "part1_15", "part2_15", "team_switch"};
constexpr std::array blocker_names{"none",   "tank",   "secondary", "first_lap",
                                   "opener", "middle", "finisher",  "rhythm"};

void log_phase_time(const tempo::RotationEngine& engine, std::string_view phase, std::uint64_t now) {
    const std::uint64_t elapsed_ms = engine.phase_elapsed_ms(now);
    // An engine without a timer has no target, and its delta is then logged as 0 instead of the
    // whole elapsed time. With a target of 5000, an elapsed time of 4900 gives -100; both are made
    // signed first, because an unsigned difference would wrap.
    const std::uint64_t target_ms = engine.params().timer ? tempo::rounded(engine.phase_target_ms(now)) : 0;
    const std::int64_t delta_ms =
        target_ms == 0 ? 0
                       : saturating_cast<std::int64_t>(elapsed_ms) - saturating_cast<std::int64_t>(target_ms);
    logger.info("fase encerrada", {{"event", "PHASE_TIME"},
                                   {"team", engine.team() + 1},
                                   {"phase", phase},
                                   {"elapsed_ms", elapsed_ms},
                                   {"target_ms", target_ms},
                                   {"delta_ms", delta_ms}});
}

}  // namespace

void log_rotation_event(std::string_view source, const tempo::RotationEngine& engine,
                        const tempo::TimingEvent& event, std::uint64_t now) {
    const std::size_t team = event.team + 1;
    const std::string_view phase = phase_names[static_cast<std::size_t>(event.phase)];
    if (event.is_action()) {
        log_phase_time(engine, phase, now);
        logger.info("próxima ação executada", {{"event", "ACTION_FIRED"},
                                               {"source", source},
                                               {"kind", action_names[static_cast<std::size_t>(event.kind)]},
                                               {"team", team},
                                               {"phase", phase}});
        return;
    }

    // Rounded up, so that 0.3 ms left counts as 1 and the armed request is still logged with its
    // blocker.
    const auto missing_ms = saturating_cast<std::int64_t>(tempo::rounded_up(engine.phase_remaining_ms(now)));
    if (event.kind == tempo::TimingEvent::Kind::Disarmed) {
        logger.info(
            "pedido armado desfeito",
            {{"event", "ACTION_DISARMED"}, {"team", team}, {"phase", phase}, {"missing_ms", missing_ms}});
        return;
    }
    const tempo::Blocker blocker = missing_ms > 0 ? engine.blocker(now) : tempo::Blocker::None;
    logger.info("pedido armado antes do verde",
                {{"event", "ACTION_ARMED"},
                 {"team", team},
                 {"phase", phase},
                 {"missing_ms", missing_ms},
                 {"blocker", blocker_names[static_cast<std::size_t>(blocker)]}});
}

}  // namespace trevale
